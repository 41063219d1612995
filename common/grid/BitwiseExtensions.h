// BitwiseExtensions: the passages of a rectangular board as side masks (1 toward row + 1, 2 toward column + 1,
// 4 toward row - 1, 8 toward column - 1; a set bit is an open side, except in a block diagram, where it is a
// blocked one), and their straight walks as graph edges.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "common/grid/Point.h"
#include "common/maps/Array2D.h"
#include "platform/math/Vector2Int.h"

namespace tovan::BitwiseExtensions {

/// A col x row map in which every cell is open toward each neighbour on the map.
Array2D<int> GetStartBlockDiagram(int col, int row);
/// Rewrites every cell as its sides toward the map, less those set in the same cell of `blockDirectionDiagram`
/// (a cell outside it blocks nothing).
void PopulateDiagramBlockDirection(Array2D<int>& startDiagram, const Array2D<int>& blockDirectionDiagram);
/// Closes every side of each cell marked in `fill`, and the facing side of each neighbour on the map.
void PopulateDiagramBlockFill(Array2D<int>& startDiagram, const Array2D<bool>& fill);
/// A copy of `initDiagram` with every cell of `allPoints` closed as above; the root then gets its own mask back,
/// less each side whose neighbour is one of `allPoints`. Cells off the map are logged and skipped.
Array2D<int> PopulateDiagramBlockFill(const Array2D<int>& initDiagram, std::span<const Point> allPoints,
                                      const Point& rootPoint);
/// A new map of the same size. In column order, each cell marked in `fillDiagram` gets `twoWayBlockFlag` added to
/// its mask, and every side then set on it is mirrored onto the neighbour across that side.
Array2D<int> GetBlockDiagram(const Array2D<bool>& fillDiagram, int twoWayBlockFlag = 15);
/// An n x n matrix (n = columns * rows, vertex col + row * columns), true for every pair joined by a straight walk
/// through open sides; symmetric.
Array2D<bool> CalculateEdgesMatrix(const Array2D<int>& diagram);
/// The same pairs as (start vertex, reached vertex), in walk order, once from each end.
std::vector<engine::Vector2Int> CalculateEdges(const Array2D<int>& diagram);
/// The shortest path of unit edges from `from` to `to` over a square adjacency matrix (see PathResult::GetPath).
std::optional<std::vector<int>> GetPath(const Array2D<bool>& matrix, int from, int to);

}  // namespace tovan::BitwiseExtensions
