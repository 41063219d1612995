// BoxCollider: a box shape placed by its object's transform.
#pragma once

#include "platform/engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  TOVAN_TYPE(BoxCollider, Collider)

  /// Full size in the object's local space; scaled by the object's scale.
  Vector3 size() const { return _size; }
  void SetSize(Vector3 size);

  geometry::Shape WorldShape() const override;

 private:
  Vector3 _size = Vector3::one();
};

}  // namespace engine
