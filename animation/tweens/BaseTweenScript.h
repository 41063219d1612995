// BaseTweenScript: the base of the tween scripts, the simplest motion components: each drives a tween on its own
// object, optionally when enabled, and starts and resets the scripts chained to it along with itself.
#pragma once

#include <vector>

#include "kernel/view/BaseView.h"
#include "platform/engine/Ref.h"

namespace tovan {

class BaseTweenScript : public BaseView {
 public:
  TOVAN_TYPE(BaseTweenScript, BaseView)

  /// Started and reset with this one.
  std::vector<engine::Ref<BaseTweenScript>> others;
  bool startOnEnable = false;
  /// An inspector label.
  int abc = 0;

  /// Registers if needed, then the chained scripts' Tween; overrides run this first.
  virtual void Tween();
  /// The chained scripts' ResetTween.
  virtual void ResetTween();
  /// Kills every tween on the object's transform.
  virtual void StopTween();

 protected:
  void OnEnable() override;
};

}  // namespace tovan
