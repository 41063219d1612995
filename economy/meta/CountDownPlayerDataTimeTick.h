// CountDownPlayerDataTimeTick: integer displays of the player's custom time ticks (an energy refill, say): each entry
// shows the whole seconds left on its tick, every second while enabled, and starts its actions once the tick passed.
#pragma once

#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/core/DateTime.h"
#include "platform/engine/Ref.h"
#include "platform/rx/SerialDisposable.h"

namespace tovan {

class BaseActionScript;
class IndexBindingScript;

/// One display of one time tick.
struct TimeTickBind {
  /// Which of the player's ten custom time ticks.
  int timeTickKey = 0;
  /// Receive the whole seconds left, never below 0.
  std::vector<engine::Ref<IndexBindingScript>> bindings;
  /// Started at every refresh while the tick lies in the past.
  std::vector<engine::Ref<BaseActionScript>> onCountDownFinish;
};

class CountDownPlayerDataTimeTick : public BaseFrameworkView {
 public:
  TOVAN_TYPE(CountDownPlayerDataTimeTick, BaseFrameworkView)

  /// Start counting when enabled.
  bool countDownOnEnable = true;
  std::vector<TimeTickBind> timeTicks;

  /// Every entry against one reading of the clock.
  void Refresh();
  /// The value shown for `left` to a tick: its whole seconds truncated toward zero (a value past the int range
  /// clamps, a non-finite one counts as the int minimum).
  static int WholeSeconds(double seconds);

 protected:
  void OnEnable() override;

 private:
  rx::SerialDisposable _disposable;
};

}  // namespace tovan
