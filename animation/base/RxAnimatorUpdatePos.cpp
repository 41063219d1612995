// RxAnimatorUpdatePos: the follower's placement.
#include "animation/base/RxAnimatorUpdatePos.h"

#include <algorithm>

#include "platform/engine/Transform.h"

namespace tovan {

// Places the follower in local space; an axis that is not followed keeps the object's own value.
void RxAnimatorUpdatePos::SetLocalPos(engine::Vector3 pos) {
  engine::Vector3 own = transform()->localPosition();
  if (!updateX) pos.x = own.x;
  if (!updateY) pos.y = own.y;
  // Clamping comes after the axis choice, so a kept x is limited too: with clampX (-2, 2), 5
  // becomes 2.
  if (clamp) pos.x = std::max(clampX.x, std::min(pos.x, clampX.y));
  transform()->SetLocalPosition(pos);
}

}  // namespace tovan
