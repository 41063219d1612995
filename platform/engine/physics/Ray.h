// Ray: a half-line from an origin along a unit direction, as the physics queries and the camera use it.
#pragma once

#include "platform/math/Vector3.h"

namespace engine {

struct Ray {
  Vector3 origin;
  /// Unit length (normalised on construction); zero when built from a (nearly) zero direction, and such a ray hits
  /// nothing.
  Vector3 direction;

  Ray() = default;
  Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.normalized()) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
