// SpriteRenderer: a sprite drawn in the world, tinted by a colour, at its own size or stretched to a set size.
#pragma once

#include <memory>

#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace engine {

enum class SpriteDrawMode {
  /// The sprite's own size.
  Simple,
  /// Stretched to `size` keeping its borders (nine-slice).
  Sliced,
  /// Repeated over `size`.
  Tiled,
};

class SpriteRenderer : public Renderer {
 public:
  TOVAN_TYPE(SpriteRenderer, Renderer)

  std::shared_ptr<const Sprite> sprite;
  /// Multiplies the sprite's pixels; its alpha fades the sprite.
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  /// World units at scale 1, drawn in the sliced and tiled modes.
  Vector2 size{1.0f, 1.0f};

  /// The drawn rectangle (centred on the object, in its x-y plane) in world space.
  Bounds bounds() const override;
};

}  // namespace engine
