// SphereCollider: its world ball.
#include "platform/engine/physics/SphereCollider.h"

namespace engine {

// Keeps the radius as given and builds the world sphere on request.
void SphereCollider::SetRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

geometry::Shape SphereCollider::WorldShape() const {
  Frame frame = WorldFrame(center());
  float scale = Mathf::Max({frame.scale.x, frame.scale.y, frame.scale.z});
  // Radius -0.5 under frame scale (1, 3, 2) gives 1.5.
  return geometry::Sphere{frame.center, Mathf::Abs(_radius) * scale};
}

}  // namespace engine
