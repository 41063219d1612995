// GridLayoutGroup: places its children in cells of one size, row by row or column by column.
#pragma once

#include "platform/engine/ui/LayoutGroup.h"
#include "platform/math/Vector2Int.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
 public:
  TOVAN_TYPE(GridLayoutGroup, LayoutGroup)

  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint {
    /// As many columns and rows as fit in the rectangle.
    Flexible = 0,
    FixedColumnCount = 1,
    FixedRowCount = 2,
  };

  /// Every child is sized to it.
  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing;
  /// The corner the first child goes to.
  Corner startCorner = Corner::UpperLeft;
  /// The direction the cells fill first: along rows (Horizontal) or along columns.
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  /// Columns or rows for the fixed constraints (at least 1).
  int constraintCount = 2;

 protected:
  void Arrange(const std::vector<RectTransform*>& children, Vector2 size) override;

 private:
  /// Cells across (x) and down (y) before clamping to the children there are.
  Vector2Int CellCounts(int childCount, Vector2 size) const;
};

}  // namespace engine::ui
