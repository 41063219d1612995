// Image: the native size of its sprite.
#include "platform/engine/ui/Image.h"

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Sizes an image's rectangle to its sprite, scaling its pixels by the root canvas scaler's
// reference (100 without a scaler) over the sprite's own pixels per unit.
float ReferencePixelsPerUnit(const Canvas* canvas) {
  const CanvasScaler* scaler = canvas ? canvas->rootCanvas()->GetComponent<CanvasScaler>() : nullptr;
  return scaler ? scaler->referencePixelsPerUnit : 100.0f;
}

}  // namespace

void Image::SetNativeSize() {
  RectTransform* area = rectTransform();
  if (!_sprite || !area || _sprite->pixelsPerUnit() <= 0.0f) return;
  // A 64-pixel-wide sprite at 50 pixels per unit under a reference of 100 becomes 128 wide.
  float unitsPerPixel = ReferencePixelsPerUnit(canvas()) / _sprite->pixelsPerUnit();
  area->SetAnchorMax(area->anchorMin());
  area->SetSizeDelta(_sprite->rect().size() * unitsPerPixel);
}

}  // namespace engine::ui
