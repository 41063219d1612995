// Sprite: a named image of a known pixel size; renderers and interface images show it, the host draws it by name.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/render/Texture.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace engine {

/// Shared by the renderers that show it (std::shared_ptr<const Sprite>).
class Sprite {
 public:
  Sprite(std::string name, float widthPixels, float heightPixels, float pixelsPerUnit = 100.0f)
      : _name(std::move(name)), _rect(0.0f, 0.0f, widthPixels, heightPixels), _pixelsPerUnit(pixelsPerUnit) {}
  /// The whole of `texture` as a sprite of its name and size.
  explicit Sprite(std::shared_ptr<const Texture> texture, float pixelsPerUnit = 100.0f)
      : Sprite(texture->name(), static_cast<float>(texture->width()), static_cast<float>(texture->height()),
               pixelsPerUnit) {
    _texture = std::move(texture);
  }

  const std::string& name() const { return _name; }
  /// Its place in the texture, in pixels; the size is the sprite's pixel size.
  Rect rect() const { return _rect; }
  float pixelsPerUnit() const { return _pixelsPerUnit; }
  /// The picture the sprite is cut from; none for a sprite known only by name.
  const std::shared_ptr<const Texture>& texture() const { return _texture; }
  /// World units at scale 1.
  Vector2 size() const {
    return _pixelsPerUnit > 0.0f ? Vector2(_rect.width, _rect.height) / _pixelsPerUnit : Vector2(0.0f, 0.0f);
  }

 private:
  std::string _name;
  Rect _rect;
  float _pixelsPerUnit;
  std::shared_ptr<const Texture> _texture;
};

}  // namespace engine
