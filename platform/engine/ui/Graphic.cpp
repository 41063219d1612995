// Graphic: the drawn colour and the hit test.
#include "platform/engine/ui/Graphic.h"

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace engine::ui {

// Combines a graphic's own state with what lies above it in the hierarchy, looked up anew at each
// call. A colour alpha of 0.8 under a tint of 0.5 and groups at 0.5 draws at 0.2.
Color Graphic::drawnColor() const {
  Color drawn = _color * _stateTint;
  drawn.a *= CanvasGroup::Over(gameObject()).alpha;
  return drawn;
}

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(this); }

Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
  RectTransform* area = rectTransform();
  return area && RectTransformUtility::RectangleContainsScreenPoint(*area, screenPoint, eventCamera);
}

}  // namespace engine::ui
