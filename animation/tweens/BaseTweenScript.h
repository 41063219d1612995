// BaseTweenScript: the base of the tween scripts, the simplest motion components: each drives a tween on its own
// object, optionally when enabled, and starts and resets the scripts chained to it along with itself.
#pragma once

#include <functional>
#include <vector>

#include "kernel/view/BaseView.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace tovan {

class BaseTweenScript : public BaseView {
 public:
  TOVAN_TYPE(BaseTweenScript, BaseView)

  /// Started and reset with this one.
  std::vector<engine::Ref<BaseTweenScript>> others;
  bool startOnEnable = false;
  /// An inspector label.
  int abc = 0;

  /// Registers if needed, then the chained scripts' Tween; overrides run this first. A chained script that is
  /// already passing the call on (a circle in the chain) is skipped, with an error log.
  virtual void Tween();
  /// The chained scripts' ResetTween, cut the same way.
  virtual void ResetTween();
  /// Kills every tween on the object's transform.
  virtual void StopTween();

 protected:
  void OnEnable() override;
  /// A number tween from `from` to `to` over `seconds` of game time after `delay`, handing each value to `onValue`.
  /// It ends with this script but belongs to no transform, so StopTween leaves it running.
  tween::Tween NumberTween(float from, float to, float seconds, float delay, std::function<void(float)> onValue);

 private:
  /// Calls `call` on every chained script, skipping those already passing a call down their own chain.
  template <class Call>
  void ForOthers(Call call);

  bool _passing = false;
};

}  // namespace tovan
