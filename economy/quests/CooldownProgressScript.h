// CooldownProgressScript: a per-frame cooldown display (the combo's): it counts down in game time and runs an action
// when it ends; a reset cancels it.
#pragma once

#include <functional>

#include "kernel/view/BaseFrameworkView.h"

namespace tovan {

class CooldownProgressScript : public BaseFrameworkView {
 public:
  TOVAN_TYPE(CooldownProgressScript, BaseFrameworkView)

  /// Restarts the countdown of `seconds`; `afterCooldown` runs when it ends.
  void StartCooldown(float seconds, std::function<void()> afterCooldown);
  void ResetCoolDown();
  bool IsCounting() const { return _remaining > 0.0f; }
  /// The part of the countdown left, 1 at its start and 0 when done.
  float Progress() const { return _duration > 0.0f ? _remaining / _duration : 0.0f; }

 protected:
  void Update() override;

 private:
  float _duration = 0.0f;
  float _remaining = 0.0f;
  std::function<void()> _afterCooldown;
};

}  // namespace tovan
