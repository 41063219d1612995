/*
 * Places items at recorded positions instead of computing them from a cell size. Scrolling finds
 * the last position passed and requests nActive items from there; the last window index is
 * remembered so that small moves cost nothing.
 */
#include "widgets/ScrollRectPrePosition.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace tovan {

bool ScrollRectPrePosition::HasItem(int index) const {
  // A negative index becomes huge in the cast and fails the size test.
  return BaseReactiveScrollRect::HasItem(index) && static_cast<std::size_t>(index) < positions.size();
}

void ScrollRectPrePosition::SetSize(int) {
  if (!content) return;
  engine::Vector2 contentSize = content->sizeDelta();
  // With paddings of 100 and 100 and a last position of 900 along the axis, the content becomes
  // 1100 long.
  contentSize[Axis()] = padding.x + padding.y + (positions.empty() ? 0.0f : positions.back()[Axis()]);
  content->SetSizeDelta(contentSize);
}

engine::Vector2 ScrollRectPrePosition::GetItemAnchorPos(int index) {
  engine::Vector2 pos = positions.at(static_cast<std::size_t>(index));
  pos[Axis()] += reverse ? padding.y : padding.x;
  return pos;
}

void ScrollRectPrePosition::WhenValueChanged(bool) {
  if (!content) return;
  const float passed = -content->anchoredPosition().y;
  int from = 0;
  // The search stops at the first position not yet passed, so it relies on ascending y: for 0, 200
  // and 400 with 250 passed, from is 1.
  for (std::size_t i = 0; i < positions.size() && passed > positions[i].y; ++i) from = static_cast<int>(i);
  // Nothing is done for an unchanged window or one that would run past the end: with 10 positions
  // and nActive 4, the last start accepted is 6.
  if (from == _lastColRowIndex || from >= static_cast<int>(positions.size()) - nActive + 1) return;
  _lastColRowIndex = from;
  for (int i = from; i < from + nActive; ++i) GetAnItem(i, from, from + nActive);
}

void ScrollRectPrePosition::TestLoadPositions() {
  if (!content) return;
  positions.clear();
  for (const auto& child : content->gameObject()->children()) {
    if (const engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(child.get()))
      positions.push_back(rect->anchoredPosition());
  }
}

}  // namespace tovan
