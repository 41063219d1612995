// RaycastHit: what a ray or box cast found: the collider, the contact point and normal, and the distance.
#pragma once

#include "platform/math/Vector3.h"

namespace engine {

class Collider;
class Transform;

/// A hit names its collider by pointer: read it within the frame of the query. An empty hit has no collider.
struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  /// The outward normal of the surface hit; against the cast's direction for a box that started inside.
  Vector3 normal;
  /// Along the ray or cast, in world units; 0 for a box that started inside.
  float distance = 0.0f;

  /// The transform of the collider's object, or nullptr for an empty hit.
  Transform* transform() const;
};

}  // namespace engine
