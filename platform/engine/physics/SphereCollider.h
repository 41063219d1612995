// SphereCollider: a ball shape placed by its object's transform.
#pragma once

#include "platform/engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  TOVAN_TYPE(SphereCollider, Collider)

  /// In the object's local space.
  Vector3 center;
  /// Scaled by the largest axis of the object's scale, so the shape stays a ball.
  float radius = 0.5f;

  geometry::Shape WorldShape() const override;
};

}  // namespace engine
