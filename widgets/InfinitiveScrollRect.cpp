/*
 * Lays a long list out on a grid and fills only a window of its rows as the content scrolls.
 * SetSize has to come first: it works out the row counts, the content length and indicateDiff,
 * which the position methods and WhenValueChanged read. Rows follow one another along the scroll
 * axis, and the items of a row are spread across it, centred on zero.
 */
#include "widgets/InfinitiveScrollRect.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Mathf.h"

namespace tovan {
namespace {

// Rounds up so that a partly filled last row counts: 10 items at 3 a row give (10 + 2) / 3 = 4
// rows.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }

}  // namespace

void InfinitiveScrollRect::SetSize(int totalItems) {
  _totalColRow = CeilDiv(totalItems, itemInRow);
  _colRowActive = CeilDiv(nActive, itemInRow);
  indicateDiff = indicateSize - size;
  const int axis = Axis();
  const float paddings = static_cast<float>(isHorizontal ? padding.horizontal() : padding.vertical());
  _totalSize = size[axis] * static_cast<float>(_totalColRow) + paddings + IndicatedShift(_totalColRow, 0.0f);
  if (!content) return;
  engine::Vector2 contentSize = content->sizeDelta();
  contentSize[axis] = _totalSize;
  content->SetSizeDelta(contentSize);
}

// The early break relies on the slots being in ascending order. With slots {1, 3} and a difference
// of 20 along the axis, row 3 with an ownShare of 0.5 gives 20 + 10 = 30.
float InfinitiveScrollRect::IndicatedShift(int row, float ownShare) const {
  float shift = 0.0f;
  for (int slot : indicateSlots) {
    if (slot > row) break;
    shift += indicateDiff[Axis()] * (slot < row ? 1.0f : ownShare);
  }
  return shift;
}

// With 3 items a row and cells 100 wide, columns 0, 1 and 2 land at -100, 0 and 100.
float InfinitiveScrollRect::CrossPos(int index) const {
  const int column = itemInRow > 0 ? index % itemInRow : 0;
  return (static_cast<float>(column) - static_cast<float>(itemInRow - 1) / 2.0f) * size[1 - Axis()];
}

engine::Vector2 InfinitiveScrollRect::ForwardPos(int index) const {
  const int row = itemInRow > 0 ? index / itemInRow : 0;
  const float edge = static_cast<float>(isHorizontal ? padding.right : padding.bottom);
  engine::Vector2 pos;
  pos[Axis()] = size[Axis()] * static_cast<float>(row) + edge + IndicatedShift(row, 0.5f);
  pos[1 - Axis()] = CrossPos(index);
  return pos;
}

engine::Vector2 InfinitiveScrollRect::GetItemAnchorPos(int index) {
  if (!reverse) return ForwardPos(index);
  const int row = itemInRow > 0 ? index / itemInRow : 0;
  const float rowStart = size[Axis()] * static_cast<float>(row);
  engine::Vector2 pos;
  // Reversed rows count back from the full length: with a total of 1000, cells of 100, no padding
  // and no indicated rows, row 2 lies at 800.
  pos[Axis()] = (isHorizontal ? _totalSize - (rowStart - static_cast<float>(padding.right))
                              : _totalSize - (rowStart + static_cast<float>(padding.top))) -
                IndicatedShift(row, 0.5f);
  pos[1 - Axis()] = CrossPos(index);
  return pos;
}

void InfinitiveScrollRect::WhenValueChanged(bool /*force*/) {
  if (!content) return;
  const int axis = Axis();
  // The sign follows the list's direction, so that the scrolled distance can be compared with row
  // centres, which grow with the row number.
  const float scrolled = content->anchoredPosition()[axis] * (reverse ? 1.0f : -1.0f);
  const int edge = isHorizontal ? (reverse ? padding.right : padding.left) : (reverse ? padding.top : padding.bottom);
  int firstVisible = 0;
  while (firstVisible < _totalColRow) {
    const bool indicated = std::find(indicateSlots.begin(), indicateSlots.end(), firstVisible) != indicateSlots.end();
    const float centre = size[axis] * 0.5f + static_cast<float>(edge) + size[axis] * static_cast<float>(firstVisible) +
                         (indicated ? indicateDiff[axis] : 0.0f);
    if (centre >= scrolled) break;
    ++firstVisible;
  }
  // The margin comes off before the cap: with 20 rows, 6 of them active and a margin of 1, a first
  // visible row of 18 gives 17, which is then capped at 14.
  int first = engine::Mathf::Max(firstVisible - adjustColRowIndex, 0);
  // Capped at the last full window, so that a fast scroll that jumps past it still fills the last rows; never
  // negative, for a list shorter than its item views.
  first = engine::Mathf::Max(engine::Mathf::Min(first, _totalColRow - _colRowActive), 0);
  // The stored index starts at -1, which no computed row can equal, so the first call with content
  // fills the window.
  if (first == _lastColRowIndex) return;
  _lastColRowIndex = first;
  const int from = first * itemInRow;
  const int to = (first + _colRowActive) * itemInRow;
  for (int row = first; row < first + _colRowActive; ++row) {
    for (int column = 0; column < itemInRow && column < total; ++column) GetAnItem(row * itemInRow + column, from, to);
  }
}

engine::Vector2 InfinitiveScrollRect::GetIndicatePos(int index) {
  const int row = itemInRow > 0 ? index / itemInRow : 0;
  // Near the end the target is pulled back so that a full screen of rows remains: with 20 rows and
  // 5 on screen, row 18 has an excess of 3 and becomes row 15.
  const int excess = row + colRowCanDisplay - _totalColRow;
  if (excess > 0) index -= excess * itemInRow;
  const engine::Vector2 p = ForwardPos(index);
  engine::Vector2 pos;
  if (isHorizontal) {
    pos.x =
        content && content->pivot().x < 0.01f ? -p.x : p.x - static_cast<float>(reverse ? padding.left : padding.right);
  } else {
    pos.y = p.y - static_cast<float>(reverse ? padding.bottom : padding.top);
  }
  engine::Debug::Log(engine::Format("indicate pos ({0}, {1})", pos.x, pos.y), this);
  return pos;
}

}  // namespace tovan
