/*
 * Reads five layout values from a rectangle and writes them back to the same or another one.
 */
#include "widgets/RectCopy.h"

#include "platform/engine/ui/RectTransform.h"

namespace tovan {

RectCopy RectCopy::Copy(const engine::ui::RectTransform& rect) {
  // The values fill the struct by position, so they must follow the order of its fields.
  return {rect.anchoredPosition(), rect.sizeDelta(), rect.anchorMin(), rect.anchorMax(), rect.pivot()};
}

void RectCopy::Apply(engine::ui::RectTransform& rect) const {
  rect.SetAnchoredPosition(anchorPosition);
  rect.SetSizeDelta(size);
  rect.SetAnchorMin(anchorMin);
  rect.SetAnchorMax(anchorMax);
  rect.SetPivot(pivot);
}

}  // namespace tovan
