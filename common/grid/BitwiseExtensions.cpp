/*
 * Builds and edits per-cell side masks for a board, then turns the open sides into a graph for
 * path search. The usual path is a start diagram, cells closed on it, an adjacency matrix from the
 * walks, and a shortest path over that matrix. Closing and blocking share one side table that
 * pairs each side with the neighbour's facing side, so both cells of a passage are updated
 * together. The functions keep no state; the diagrams carry everything from step to step.
 */
#include "common/grid/BitwiseExtensions.h"

#include "common/grid/DijkstrasAlgorithm.h"
#include "common/grid/PointExtension.h"
#include "common/maps/MapExtensions.h"

namespace tovan::BitwiseExtensions {

namespace {

constexpr int kUp = 1;
constexpr int kRight = 2;
constexpr int kDown = 4;
constexpr int kLeft = 8;

// One side of a cell: its mask bit, the step to the neighbour across it, and the bit by which that
// neighbour sees the same passage.
struct Side {
  int bit;
  Point step;
  int facing;
};
constexpr Side kSides[] = {
    {kLeft, {-1, 0}, kRight}, {kRight, {1, 0}, kLeft}, {kDown, {0, -1}, kUp}, {kUp, {0, 1}, kDown}};

// Sides on the board's edge are left out, so cell (0, 0) of a 3 x 3 board gets 1 | 2 = 3 and the
// centre gets 15.
int InsideSides(int col, int row, int cols, int rows) {
  return (row < rows - 1 ? kUp : 0) | (col < cols - 1 ? kRight : 0) | (row > 0 ? kDown : 0) | (col > 0 ? kLeft : 0);
}

/// Closes the cell's sides and the facing sides of its neighbours on the map.
void Close(Array2D<int>& diagram, const Point& cell) {
  // The neighbour is checked against the map but the cell itself is not, so callers must check it
  // first.
  for (const Side& side : kSides) {
    const Point neighbour = cell + side.step;
    if (diagram.Contains(neighbour.col, neighbour.row)) diagram(neighbour.col, neighbour.row) &= ~side.facing;
    diagram(cell.col, cell.row) &= ~side.bit;
  }
}

/// Calls join(a, b) for every step of the four straight walks from every cell, in column order.
template <class Join>
void WalkEdges(const Array2D<int>& diagram, Join&& join) {
  const int cols = diagram.cols();
  const int rows = diagram.rows();
  // A walk tests the side of the cell it is leaving, not the facing side of the cell it enters.
  // The bounds test comes first in each loop.
  auto open = [&](int col, int row, int bit) { return (diagram(col, row) & bit) != 0; };
  for (int col = 0; col < cols; ++col) {
    for (int row = 0; row < rows; ++row) {
      const int start = PointExtension::ToIndex(col, row, cols);
      // Each reached cell is joined to the start, not just the next one: in an open row of three,
      // cell 0 yields (0, 1) and (0, 2).
      for (int k = col + 1; k < cols && open(k - 1, row, kRight); ++k)
        join(start, PointExtension::ToIndex(k, row, cols));
      for (int k = col; k >= 1 && open(k, row, kLeft); --k) join(start, PointExtension::ToIndex(k - 1, row, cols));
      for (int k = row + 1; k < rows && open(col, k - 1, kUp); ++k) join(start, PointExtension::ToIndex(col, k, cols));
      for (int k = row; k >= 1 && open(col, k, kDown); --k) join(start, PointExtension::ToIndex(col, k - 1, cols));
    }
  }
}

}  // namespace

Array2D<int> GetStartBlockDiagram(int col, int row) {
  Array2D<int> diagram(col, row);
  // The empty block map blocks nothing, which leaves each cell with its sides toward the map.
  PopulateDiagramBlockDirection(diagram, Array2D<int>());
  return diagram;
}

void PopulateDiagramBlockDirection(Array2D<int>& startDiagram, const Array2D<int>& blockDirectionDiagram) {
  for (int col = 0; col < startDiagram.cols(); ++col) {
    for (int row = 0; row < startDiagram.rows(); ++row) {
      const int blocked = MyArrayExtensions::GetAtPointNull(blockDirectionDiagram, Point(col, row));
      startDiagram(col, row) = InsideSides(col, row, startDiagram.cols(), startDiagram.rows()) & ~blocked;
    }
  }
}

void PopulateDiagramBlockFill(Array2D<int>& startDiagram, const Array2D<bool>& fill) {
  for (const Point& cell : MyArrayExtensions::MyPoints(fill, [](bool filled) { return filled; })) {
    if (startDiagram.Contains(cell.col, cell.row)) Close(startDiagram, cell);
  }
}

Array2D<int> PopulateDiagramBlockFill(const Array2D<int>& initDiagram, std::span<const Point> allPoints,
                                      const Point& rootPoint) {
  Array2D<int> diagram = initDiagram;
  for (const Point& cell : allPoints) {
    if (MyArrayExtensions::Contains(diagram, cell)) {
      Close(diagram, cell);
    } else {
      MyArrayExtensions::LogOutOfArray(cell);
    }
  }
  if (MyArrayExtensions::OutOfRange(diagram, rootPoint)) {
    MyArrayExtensions::LogOutOfArray(rootPoint);
    return diagram;
  }
  // Read from the initial diagram because closing the root or its neighbours may already have
  // cleared bits in the copy. With an initial 15 and the right neighbour listed, the root ends
  // with 15 & ~2 = 13. Only the root's mask is restored; facing sides closed on its neighbours
  // stay closed.
  int mask = initDiagram(rootPoint.col, rootPoint.row);
  for (const Side& side : kSides) {
    if (PointExtension::ContainsPoint(allPoints, rootPoint + side.step)) mask &= ~side.bit;
  }
  diagram(rootPoint.col, rootPoint.row) = mask;
  return diagram;
}

Array2D<int> GetBlockDiagram(const Array2D<bool>& fillDiagram, int twoWayBlockFlag) {
  Array2D<int> diagram(fillDiagram.cols(), fillDiagram.rows());
  for (const Point& cell : MyArrayExtensions::MyPoints(fillDiagram, [](bool filled) { return filled; })) {
    int& mask = diagram(cell.col, cell.row);
    // Adds to the mask instead of assigning it, since an earlier filled neighbour may have
    // mirrored a side here. Mirroring that side back below sets a bit the neighbour already has.
    mask |= twoWayBlockFlag;
    for (const Side& side : kSides) {
      const Point neighbour = cell + side.step;
      if ((mask & side.bit) != 0 && diagram.Contains(neighbour.col, neighbour.row)) {
        diagram(neighbour.col, neighbour.row) |= side.facing;
      }
    }
  }
  return diagram;
}

Array2D<bool> CalculateEdgesMatrix(const Array2D<int>& diagram) {
  const int vertices = diagram.cols() * diagram.rows();
  Array2D<bool> matrix(vertices, vertices);
  // Writing both directions makes a side open from one cell only count as a passage both ways.
  WalkEdges(diagram, [&](int a, int b) {
    matrix(a, b) = true;
    matrix(b, a) = true;
  });
  return matrix;
}

std::vector<engine::Vector2Int> CalculateEdges(const Array2D<int>& diagram) {
  std::vector<engine::Vector2Int> edges;
  WalkEdges(diagram, [&](int a, int b) { edges.emplace_back(a, b); });
  return edges;
}

std::optional<std::vector<int>> GetPath(const Array2D<bool>& matrix, int from, int to) {
  // Each straight walk costs 1 whatever its length, so over a matrix from CalculateEdgesMatrix the
  // path has the fewest straight runs, not the fewest cells. The 0 entries mean no edge.
  const Array2D<int> lengths = MyArrayExtensions::ToInt(matrix, 1, 0);
  return DijkstrasAlgorithm::Dijkstra(lengths, from, false).GetPath(to);
}

}  // namespace tovan::BitwiseExtensions
