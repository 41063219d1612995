// InfinitiveScrollRect: a recycling scroll list laid out as a regular grid of rows (columns when horizontal), some
// rows optionally enlarged.
#pragma once

#include <vector>

#include "platform/engine/ui/LayoutGroup.h"
#include "platform/math/Vector2.h"
#include "widgets/BaseReactiveScrollRect.h"

namespace tovan {

class InfinitiveScrollRect : public BaseReactiveScrollRect {
 public:
  TOVAN_TYPE(InfinitiveScrollRect, BaseReactiveScrollRect)

  /// One item's cell.
  engine::Vector2 size{100.0f, 100.0f};
  engine::ui::RectOffset padding;
  float centeredAdjust = 0.0f;
  /// Items per row of a vertical list, per column of a horizontal one.
  int itemInRow = 1;
  /// Rows visible at once.
  int colRowCanDisplay = 1;
  /// The cell of an indicated row.
  engine::Vector2 indicateSize{100.0f, 100.0f};
  /// Indicated row numbers, ascending.
  std::vector<int> indicateSlots;
  /// `indicateSize` - `size`, set by SetSize.
  engine::Vector2 indicateDiff;
  float testValueScroll = 0.0f;
  float testValueScroll2 = 0.0f;
  /// Rows of margin filled before the first visible one.
  int adjustColRowIndex = 0;

  /// Sizes the content along the scroll axis for `total` entries.
  void SetSize(int total) override;
  engine::Vector2 GetItemAnchorPos(int index) override;
  /// Fills the rows from the first visible one (or the last full window, nearer the end) when that changed; a jump
  /// and a scroll fill alike.
  void WhenValueChanged(bool force) override;
  engine::Vector2 GetIndicatePos(int index) override;

  float TotalSize() const { return _totalSize; }

 private:
  /// The axis component of `indicateDiff` for each indicated row below `row`, plus `ownShare` of it for `row`
  /// itself when it is indicated.
  float IndicatedShift(int row, float ownShare) const;
  engine::Vector2 ForwardPos(int index) const;
  float CrossPos(int index) const;

  int _lastColRowIndex = -1;
  float _totalSize = 0.0f;
  int _totalColRow = 0;
  int _colRowActive = 0;
};

}  // namespace tovan
