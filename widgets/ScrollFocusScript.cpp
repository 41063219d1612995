/*
 * Turns a bound index into a scroll offset: the index picks a child of the content, and the
 * child's anchored position then moves the content vertically, held to one limit.
 */
#include "widgets/ScrollFocusScript.h"

#include <stdexcept>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Mathf.h"

namespace tovan {

void ScrollFocusScript::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  if (!content) return;
  int counted = 0;
  for (const auto& child : content->gameObject()->children()) {
    if (!engine::ui::LayoutElement::TakesPartInLayout(child.get())) continue;
    // Only children in the layout are counted: if the second of three is left out of it, value 1
    // picks the third. A negative value matches none.
    if (counted++ != computedValue) continue;
    if (const engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(child.get()))
      Focus(rect->anchoredPosition());
    return;
  }
}

void ScrollFocusScript::Focus(engine::Vector2 position) {
  if (!content) return;
  // With offset 0, a child at y -300 and a content size delta of 1000, y is -700. A minMax of -500
  // then gives -500 for TopDown and -700 for BottomUp.
  const float y = offset - (position.y + content->sizeDelta().y);
  engine::Vector2 anchored = content->anchoredPosition();
  switch (scrollAlign) {
    case ScrollAlign::TopDown:
      anchored.y = engine::Mathf::Max(y, minMax);
      break;
    case ScrollAlign::BottomUp:
      anchored.y = engine::Mathf::Min(y, minMax);
      break;
    case ScrollAlign::LeftRight:
      return;
    default:
      throw std::out_of_range("ScrollAlign " + std::to_string(static_cast<int>(scrollAlign)));
  }
  content->SetAnchoredPosition(anchored);
}

}  // namespace tovan
