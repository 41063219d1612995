// RotateZScript: the turn of the point.
#include "animation/effects/RotateZScript.h"

#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"

namespace tovan {

void RotateZScript::Rotate(float progress) {
  const float degrees = (reverse ? 360.0f : -360.0f) * progress;
  transform()->SetLocalPosition(engine::Quaternion::Euler(0.0f, 0.0f, degrees) * localPos);
}

}  // namespace tovan
