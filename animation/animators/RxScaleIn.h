// RxScaleIn: an In that scales its object from a given scale to the scale it was designed with, or (yoyo) out to
// the given scale and back, each axis with its own ease or curve, on game time.
#pragma once

#include "animation/base/BaseRxAnimator.h"
#include "animation/base/RxAnimatorChannels.h"
#include "platform/math/Vector3.h"

namespace tovan {

class RxScaleIn : public BaseRxAnimatorInOnly {
 public:
  TOVAN_TYPE(RxScaleIn, BaseRxAnimatorInOnly)

  /// Out from the designed scale to scaleIn.value and back, instead of in from scaleIn.value.
  bool yoyo = false;
  RxAnimatorScaleAdvanced scaleIn;
  /// Kept with the settings; not played.
  RxAnimatorScaleAdvanced scaleOut;

  void ResetAnimation(bool setActive) override;
  /// Frame by frame over scaleIn.time; the last frame may pass the end a little and is not snapped to it.
  engine::Routine ThisDoAnimate_In() override;

 protected:
  void Register() override;

 private:
  /// Each axis eased by its own ease or curve at `w`, from `from` to `to`.
  engine::Vector3 Blend(engine::Vector3 from, engine::Vector3 to, float w) const;

  /// The local scale at registration: the designed scale.
  engine::Vector3 _startScale;
};

}  // namespace tovan
