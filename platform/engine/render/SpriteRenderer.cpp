// SpriteRenderer: world bounds of the drawn rectangle.
#include "platform/engine/render/SpriteRenderer.h"

#include "platform/engine/Transform.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
  Vector2 drawn = drawMode != SpriteDrawMode::Simple ? size : sprite ? sprite->size() : Vector2(0.0f, 0.0f);
  return Bounds::Transformed(transform()->localToWorldMatrix(), Bounds(Vector3::zero(), drawn));
}

}  // namespace engine
