// BoxCollider: a box shape placed by its object's transform.
#pragma once

#include "platform/engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  TOVAN_TYPE(BoxCollider, Collider)

  /// In the object's local space.
  Vector3 center;
  /// Full size in the object's local space; scaled by the object's scale.
  Vector3 size = Vector3::one();

  geometry::Shape WorldShape() const override;
};

}  // namespace engine
