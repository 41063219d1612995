// GridLayoutGroup: cell counts and the cell of each child.
#include "platform/engine/ui/GridLayoutGroup.h"

#include "platform/engine/ui/RectTransform.h"

namespace engine::ui {

// Works out how many cells go across and down, then places the block of occupied cells by the
// group's alignment and each child within it. Arrange recomputes everything from the children and
// size it is given, so no state is kept between calls.
Vector2Int GridLayoutGroup::CellCounts(int childCount, Vector2 size) const {
  // Division rounded up: 7 children at 3 per line need 9 / 3 = 3 lines.
  auto linesFor = [childCount](int perLine) { return (childCount + perLine - 1) / perLine; };
  auto fitting = [&](int axis) {
    float step = cellSize[axis] + spacing[axis];
    // Cells that take no room all fit, and the division below is avoided.
    if (step <= 0.0f) return childCount;
    float room = size[axis] - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    // The last cell needs no spacing after it, so one is added to the room: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The small addend keeps rounding from turning that into
    // 2.
    return Mathf::FloorToInt((room + spacing[axis] + 0.001f) / step);
  };
  int fixed = Mathf::Max(1, constraintCount);
  Vector2Int cells;
  switch (constraint) {
    case Constraint::FixedColumnCount:
      cells = {fixed, linesFor(fixed)};
      break;
    case Constraint::FixedRowCount:
      cells = {linesFor(fixed), fixed};
      break;
    case Constraint::Flexible:
      cells = {fitting(0), fitting(1)};
      break;
  }
  // More cells than children change nothing, and keeping below the count keeps the arithmetic in range.
  return {Mathf::Clamp(cells.x, 1, childCount), Mathf::Clamp(cells.y, 1, childCount)};
}

void GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children, Vector2 size) {
  int count = static_cast<int>(children.size());
  // CellCounts needs at least one child, or its clamp would run from 1 to 0.
  if (count == 0) return;
  Vector2Int cells = CellCounts(count, size);
  bool rowsFirst = startAxis == Axis::Horizontal;
  int perLine = rowsFirst ? cells.x : cells.y;
  int lines = (count + perLine - 1) / perLine;
  // Only occupied lines count towards the block: 6 children in 4 by 4 cells, rows first, align as
  // 4 by 2.
  int across = rowsFirst ? cells.x : Mathf::Min(cells.x, lines);
  int down = rowsFirst ? Mathf::Min(cells.y, lines) : cells.y;
  Vector2 required(static_cast<float>(across) * cellSize.x + static_cast<float>(across - 1) * spacing.x,
                   static_cast<float>(down) * cellSize.y + static_cast<float>(down - 1) * spacing.y);
  Vector2 start(StartOffset(0, required.x, size), StartOffset(1, required.y, size));
  int corner = static_cast<int>(startCorner);
  for (int i = 0; i < count; ++i) {
    int column = rowsFirst ? i % perLine : i / perLine;
    int row = rowsFirst ? i / perLine : i % perLine;
    // Odd corners are the right ones and mirror the column: with 3 across, column 0 becomes 2.
    // Values 2 and 3 are the lower ones and mirror the row.
    if (corner % 2 == 1) column = across - 1 - column;
    if (corner / 2 == 1) row = down - 1 - row;
    RectTransform& child = *children[static_cast<std::size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(column), cellSize.x);
    SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
  }
}

}  // namespace engine::ui
