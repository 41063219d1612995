// RxLegSequence: the walk that RxRotateSequence and RxMoveAround share: their object goes through a closed list of
// poses leg by leg, starting the leg's action scripts at the start of every leg, on game time.
#pragma once

#include <vector>

#include "animation/animators/RxIdleAnimator.h"
#include "animation/base/BaseActionScript.h"
#include "animation/base/BaseRxAnimator.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Ease.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace tovan {

class RxLegSequence : public BaseRxAnimatorInOnly {
 public:
  TOVAN_TYPE(RxLegSequence, BaseRxAnimatorInOnly)

  engine::Ease ease = engine::Ease::Linear;
  /// Eases the legs by `curve` instead of `ease`.
  bool useCurve = false;
  engine::AnimationCurve curve = LinearUnitCurve();
  /// Seconds of game time after the leg that starts at element i; at least as long as the elements.
  std::vector<float> delayEach;
  /// Seconds of the leg that starts at element i; at least as long as the elements.
  std::vector<float> timeEach;
  std::vector<engine::Ref<BaseActionScript>> actionEach;

  /// Checked before each leg; also set by StopAnim.
  bool Stop() const { return _stop; }
  void SetStop(bool stop) { _stop = stop; }
  /// Stops the walk and the running leg, then the phase.
  void StopAnim() override;
  engine::Routine ThisDoAnimate_In() override;

 protected:
  virtual int ElementCount() const = 0;
  virtual void SetElement(int i) = 0;
  /// The leg's tween to element `i`.
  virtual tween::Tween TweenTo(int i, float seconds) = 0;
  /// A walk that ends after one lap.
  virtual bool Loops() const = 0;
  /// Waits the start delay even when it is 0 (a frame).
  virtual bool AlwaysWaitsStartDelay() const = 0;

 private:
  bool _stop = false;
};

}  // namespace tovan
