// RxMoveTowards: an In that flies its object at a constant speed toward a scene object or a named screen location,
// following the target as it moves, on game time.
#pragma once

#include "animation/base/BaseRxAnimator.h"
#include "platform/engine/Ref.h"
#include "widgets/screen/LocationEnum.h"

namespace engine {
class Transform;
}

namespace tovan {

class RxMoveTowards : public BaseRxAnimatorInOnly {
 public:
  TOVAN_TYPE(RxMoveTowards, BaseRxAnimatorInOnly)

  /// The screen location flown to when there is no target object.
  LocationEnum location = LocationEnum::Gold;
  /// The object flown to; optional.
  engine::Ref<engine::Transform> targetTransforms;
  /// Units per second.
  float speed = 50.0f;

  /// targetTransforms when set, else the screen root's location; none without either.
  engine::Transform* GetTarget() const;
  /// Ends within 0.1 of the target. Without a target it logs and ends.
  engine::Routine ThisDoAnimate_In() override;
};

}  // namespace tovan
