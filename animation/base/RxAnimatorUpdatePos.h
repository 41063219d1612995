// RxAnimatorUpdatePos: a follower that copies the moving animator's position on chosen axes, optionally clamped.
#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace tovan {

class RxAnimatorUpdatePos : public engine::Behaviour {
 public:
  TOVAN_TYPE(RxAnimatorUpdatePos, engine::Behaviour)

  bool updateX = false;
  bool updateY = false;
  bool clamp = false;
  /// The lowest and highest x when clamping.
  engine::Vector2 clampX;

  /// Takes x and y from `pos` where they are followed (x clamped when asked), z always.
  void SetLocalPos(engine::Vector3 pos);
};

}  // namespace tovan
