// Image: a sprite drawn over an interface rectangle, tinted by its colour, optionally only partly filled.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/math/Mathf.h"

namespace engine::ui {

enum class ImageType {
  Simple = 0,
  /// Stretched keeping its borders (nine-slice).
  Sliced = 1,
  Tiled = 2,
  /// Drawn only up to `fillAmount` along `fillMethod`.
  Filled = 3,
};

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

/// Without a sprite the host draws the rectangle in the colour.
class Image : public Graphic {
 public:
  TOVAN_TYPE(Image, Graphic)

  Image() : Graphic(Color::white()) {}

  /// Shared with the renderers and lists that show it; the host draws it by its name.
  const std::shared_ptr<const Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
  /// The sprite's name, or empty without one.
  std::string spriteName() const { return _sprite ? _sprite->name() : std::string(); }

  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  /// Where the fill starts: for Horizontal 0 left, 1 right; for Vertical 0 bottom, 1 top; for the radial methods
  /// the corner or edge (0 bottom, 1 right, 2 top, 3 left for Radial360).
  int fillOrigin = 0;
  bool fillClockwise = true;
  /// Drawn at the sprite's aspect inside the rectangle instead of stretched.
  bool preserveAspect = false;

  /// The drawn part of a Filled image, 0..1 (clamped).
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }

  /// Sizes the rectangle to the sprite's pixels (at the canvas scaler's reference pixels per unit) and collapses
  /// the anchors onto the lower-left anchor; nothing without a sprite or a RectTransform.
  void SetNativeSize();

 private:
  std::shared_ptr<const Sprite> _sprite;
  float _fillAmount = 1.0f;
};

}  // namespace engine::ui
