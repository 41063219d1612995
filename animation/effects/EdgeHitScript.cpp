/*
 * Resets the object to the unrotated origin, so repeated calls do not add up, then turns it about
 * the edge at x = size.x.
 */
#include "animation/effects/EdgeHitScript.h"

#include "platform/engine/Transform.h"

namespace tovan {

void EdgeHitScript::LogCustom() {
  DirectionHitScriptBase::LogCustom();
  transform()->SetPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
  transform()->RotateAround(engine::Vector3(size.x, 0, 0), engine::Vector3::forward(), -rotateAngle.x);
}

}  // namespace tovan
