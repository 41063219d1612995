// CooldownProgressScript: a bar that empties over a cooldown in game time (the combo's), on toggles while it runs, and
// an action when it ends by itself; a reset or a new start ends it without that action.
#pragma once

#include <functional>
#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/rx/SerialDisposable.h"

namespace tovan {

class ProgressScript;
class ToggleScript;

class CooldownProgressScript : public BaseFrameworkView {
 public:
  TOVAN_TYPE(CooldownProgressScript, BaseFrameworkView)

  /// Shows remaining / total, 1 down to 0.
  engine::Ref<ProgressScript> progressScript;
  /// On while a cooldown runs.
  std::vector<engine::Ref<ToggleScript>> activeWhenProgressing;
  /// True while a cooldown runs.
  bool onProgressing = false;

  /// Restarts the cooldown at `time` seconds; `afterCooldown` (may be empty) runs when it ends by itself. A running
  /// cooldown ends without its action.
  void StartCooldown(float time, std::function<void()> afterCooldown);
  /// Ends the running cooldown without its action; the bar shows 0.
  void ResetCoolDown();
  /// Developer hook: a cooldown of `value` seconds without an action.
  void LogCustomInt(int value) override;

 private:
  /// One frame of the running cooldown: a step while time is left, else its end.
  void Tick();

  float _time = 0.0f;
  float _remaining = 0.0f;
  std::function<void()> _action;
  rx::SerialDisposable _cooldown;
};

}  // namespace tovan
