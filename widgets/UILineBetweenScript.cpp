/*
 * Lays a rectangle along the segment between two points by setting its position, width and
 * rotation; the other overloads only gather the points.
 */
#include "widgets/UILineBetweenScript.h"

#include <cmath>

#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Mathf.h"

namespace tovan {

engine::ui::RectTransform& UILineBetweenScript::Rt() {
  // Looked up on first use and kept for later calls.
  if (!_rt) _rt = engine::Ref<engine::ui::RectTransform>(engine::ui::RectTransform::Of(this));
  return *_rt;
}

void UILineBetweenScript::Set() {
  if (rectTransform1 && rectTransform2) Set(*rectTransform1, *rectTransform2);
}

void UILineBetweenScript::Set(const engine::ui::RectTransform& from, const engine::ui::RectTransform& to) {
  Set(from.anchoredPosition(), to.anchoredPosition());
}

void UILineBetweenScript::Set(engine::Vector2 posFrom, engine::Vector2 posTo) {
  engine::ui::RectTransform& rt = Rt();
  rt.SetAnchoredPosition((posFrom + posTo) * 0.5f + adjustPos);
  const engine::Vector2 span = posFrom - posTo;
  rt.SetSizeDelta({span.magnitude(), rt.sizeDelta().y});
  // From (0, 0) to (30, 40) the span is (-30, -40): width 50, angle about -127 degrees.
  rt.SetLocalEulerAngles({0.0f, 0.0f, std::atan2(span.y, span.x) * engine::Mathf::Rad2Deg});
}

}  // namespace tovan
