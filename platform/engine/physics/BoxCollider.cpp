// BoxCollider: its world box.
#include "platform/engine/physics/BoxCollider.h"

namespace engine {

// Builds the world box from the local size; a size change goes through ShapeChanged so queries see
// it.
void BoxCollider::SetSize(Vector3 size) {
  _size = size;
  ShapeChanged();
}

geometry::Shape BoxCollider::WorldShape() const {
  Frame frame = WorldFrame(center());
  geometry::OrientedBox box;
  box.center = frame.center;
  for (int i = 0; i < 3; ++i) {
    box.axes[i] = frame.axes[i];
    // Size 2 at scale 3 gives a half extent of 3; Abs keeps it non-negative.
    box.halfExtents[i] = Mathf::Abs(_size[i]) * frame.scale[i] * 0.5f;
  }
  return box;
}

}  // namespace engine
