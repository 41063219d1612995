/*
 * Derives int maps, fill maps and cell lists, and offers the bool and int map operations as plain
 * overloads that forward to shared code in detail.
 */
#include "common/maps/MapExtensions.h"

#include <algorithm>

namespace tovan::MyArrayExtensions {

Array2D<int> ToInt(const Array2D<bool>& map, int setValue, int defaultValue) {
  return MySelect(map, [=](bool filled) { return filled ? setValue : defaultValue; });
}

// Shifts the cells so that their smallest column and row become 0, which also admits negative
// cells. Cells (2,5) and (4,6) give a 3 x 2 map with [0,0] and [2,1] true. The offset is not
// returned, and a duplicate cell just sets its item again.
Array2D<bool> ToFillMap(std::span<const Point> cells) {
  // With no cells the searches below would yield end iterators, which must not be dereferenced.
  if (cells.empty()) {
    engine::Debug::LogError("ToFillMap needs at least one cell");
    return {};
  }
  auto [minCol, maxCol] =
      std::minmax_element(cells.begin(), cells.end(), [](const Point& a, const Point& b) { return a.col < b.col; });
  auto [minRow, maxRow] =
      std::minmax_element(cells.begin(), cells.end(), [](const Point& a, const Point& b) { return a.row < b.row; });
  const Point origin(minCol->col, minRow->row);
  // Both extremes belong to the map, hence the + 1: columns 2 to 4 need three.
  Array2D<bool> map(maxCol->col - origin.col + 1, maxRow->row - origin.row + 1);
  for (const Point& cell : cells) {
    const Point at = cell - origin;
    map(at.col, at.row) = true;
  }
  return map;
}

// Lists cells column by column, the order of Array2D's items. An empty `keep` accepts every cell,
// and a size of zero or less gives an empty list.
std::vector<Point> MyPointsOf(int cols, int rows, const std::function<bool(int col, int row)>& keep) {
  std::vector<Point> cells;
  for (int col = 0; col < cols; ++col) {
    for (int row = 0; row < rows; ++row) {
      if (!keep || keep(col, row)) cells.emplace_back(col, row);
    }
  }
  return cells;
}

bool ConflictWith(const Array2D<bool>& map, const Array2D<bool>& miniMap, const Point& startPoint) {
  return detail::ConflictWith(map, miniMap, startPoint);
}
bool ConflictWith(const Array2D<int>& map, const Array2D<int>& miniMap, const Point& startPoint) {
  return detail::ConflictWith(map, miniMap, startPoint);
}
bool Merge(Array2D<bool>& map, const Array2D<bool>& miniMap, const Point& startPoint) {
  return detail::Merge(map, miniMap, startPoint);
}
bool Merge(Array2D<int>& map, const Array2D<int>& miniMap, const Point& startPoint) {
  return detail::Merge(map, miniMap, startPoint);
}
bool AddMap(Array2D<bool>& map, const Array2D<bool>& miniMap, const Point& startPoint) {
  return detail::AddMap(map, miniMap, startPoint);
}
bool AddMap(Array2D<int>& map, const Array2D<int>& miniMap, const Point& startPoint) {
  return detail::AddMap(map, miniMap, startPoint);
}

}  // namespace tovan::MyArrayExtensions
