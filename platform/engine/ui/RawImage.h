// RawImage: a texture drawn over an interface rectangle, tinted by its colour.
#pragma once

#include <memory>

#include "platform/engine/render/Texture.h"
#include "platform/engine/ui/Graphic.h"

namespace engine::ui {

class RawImage : public Graphic {
 public:
  TOVAN_TYPE(RawImage, Graphic)

  RawImage() : Graphic(Color::white()) {}

  /// Without a texture the host draws the rectangle in the colour.
  std::shared_ptr<const Texture> texture;
};

}  // namespace engine::ui
