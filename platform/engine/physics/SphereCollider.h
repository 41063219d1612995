// SphereCollider: a ball shape placed by its object's transform.
#pragma once

#include "platform/engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  TOVAN_TYPE(SphereCollider, Collider)

  /// Scaled by the largest axis of the object's scale, so the shape stays a ball.
  float radius() const { return _radius; }
  void SetRadius(float radius);

  geometry::Shape WorldShape() const override;

 private:
  float _radius = 0.5f;
};

}  // namespace engine
