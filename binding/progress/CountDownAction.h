// CountDownAction: a visible countdown from a start value that ticks a sound at each whole number, pausing there a
// moment, and grants a product into the player's record once it has run out.
#pragma once

#include <vector>

#include "animation/bindable/ProgressScript.h"
#include "animation/bindable/ToggleScript.h"
#include "model/Product.h"
#include "platform/engine/Routine.h"

namespace tovan {

class CountDownAction : public BaseFrameworkView {
 public:
  TOVAN_TYPE(CountDownAction, BaseFrameworkView)

  bool startOnEnable = false;
  int startValue = 10;
  /// Scaled seconds before the value starts to fall.
  float delayStartCountDown = 1.0f;
  int soundTick = 0;
  /// Receive the running value.
  ProgressList progresses;
  /// On while counting down.
  ToggleList enableOnCountingDown;
  Product onFinishProduct = Product::Free();
  /// Units the value falls per scaled second.
  float speed = 1.0f;
  /// Scaled seconds the value holds at each whole number it reaches.
  float delayEach = 0.3f;
  /// Scaled seconds from the end of the countdown to the grant.
  float delayClaim = 1.0f;

  /// The displays show the start value, and a countdown starts afresh; it stops when the view is disabled.
  void StartCountDown();
  /// Stops the countdown (no grant) and shows 0.
  void StopCountDown();
  bool IsCounting() const { return _countDownDisposable.IsRunning(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine CountDown();
  void Show(float value);

  engine::Coroutine _countDownDisposable;
};

}  // namespace tovan
