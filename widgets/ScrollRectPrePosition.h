// ScrollRectPrePosition: a recycling scroll list whose entries sit at positions recorded in the editor (a level map).
#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "widgets/BaseReactiveScrollRect.h"
#include "widgets/RxScrollItem.h"

namespace tovan {

class ScrollRectPrePosition : public BaseReactiveScrollRect {
 public:
  TOVAN_TYPE(ScrollRectPrePosition, BaseReactiveScrollRect)

  engine::Ref<RxScrollItemIndicate> indicate;
  /// Added along the scroll axis: x forward, y in reverse.
  engine::Vector2 padding{100.0f, 100.0f};
  /// One per entry.
  std::vector<engine::Vector2> positions;
  bool testLoad = false;
  int testProduct123 = 0;
  float testValueScroll2 = 0.0f;

  /// Entries beyond the recorded positions are not shown.
  bool HasItem(int index) const override;
  /// The content spans the paddings and the last position (the count is not used).
  void SetSize(int total) override;
  engine::Vector2 GetItemAnchorPos(int index) override;
  engine::Vector2 GetIndicatePos(int index) override { return GetItemAnchorPos(index); }
  /// Fills the window from the last position the content has passed (vertical lists).
  void WhenValueChanged(bool force) override;
  /// Records `positions` from the anchored positions of the content's children, in order.
  void TestLoadPositions();

 private:
  int _lastColRowIndex = -1;
};

}  // namespace tovan
