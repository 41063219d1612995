// Point: the grid cell of the whole system (a column and a row), its geometry on square, hexagonal and triangular
// grids, its neighbour lists and lazy neighbour walks.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "common/grid/LazySequence.h"
#include "common/grid/PointDirection.h"
#include "common/grid/PointSetting.h"
#include "common/grid/PointType.h"
#include "common/grid/StoredRecord.h"
#include "common/maps/Array2D.h"
#include "platform/math/IntMath.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"

namespace tovan {

/// The column grows to the right, the row upward. Cells are equal by value: a payload record equals the plain cell
/// at its coordinates, whatever it carries, and hashes like it. Operations that return a cell return a new one.
/// Stored as "col" and "row"; the former names "x" and "y" are read too.
class Point {
 public:
  /// A test on the map value of a candidate cell.
  template <class T>
  using ValueTest = std::type_identity_t<std::function<bool(const T&)>>;

  int col = 0;
  int row = 0;

  /// The default board and spacing of GetPos() and the row spacing of hexagons in units of the cell spacing.
  static constexpr int TotalCols = 5;
  static constexpr int TotalRows = 5;
  static constexpr float PointSize = 1.0f;
  static constexpr float HexaRate = 0.86604f;

  /// One-step offsets (col, row) in walk order. The hexagonal tables are in the frame of a cell on an odd row
  /// (horizontal kinds) or an odd column (vertical kinds); GetRelativeToWorld moves them into any cell's frame.
  static const std::array<Point, 4> SquareAroundPoints;
  static const std::array<Point, 6> HorizontalHexaAroundPoints;
  static const std::array<Point, 6> VerticalAroundPoints;
  static const std::array<Point, 6> TriangleAroundPoints;

  constexpr Point() = default;
  constexpr Point(int col, int row) : col(col), row(row) {}

  static Point Create(int col, int row) { return {col, row}; }
  /// x is the column, y the row.
  static Point Create(engine::Vector2Int cell) { return {cell.x, cell.y}; }
  static Point FromVector2Int(engine::Vector2Int cell) { return Create(cell); }

  static constexpr Point Zero() { return {0, 0}; }
  static constexpr Point One() { return {1, 1}; }
  static constexpr Point Left() { return {-1, 0}; }
  static constexpr Point Right() { return {1, 0}; }
  static constexpr Point Bottom() { return {0, -1}; }
  static constexpr Point Top() { return {0, 1}; }
  static constexpr Point TopRight() { return {1, 1}; }
  static constexpr Point BottomRight() { return {1, -1}; }
  static constexpr Point BottomLeft() { return {-1, -1}; }
  static constexpr Point TopLeft() { return {-1, 1}; }
  /// The eight offsets clockwise from Top: Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, TopLeft.
  static std::vector<Point> ListAdjacent();

  /// A plain cell with the same coordinates (a payload record loses its payload).
  Point Clone() const { return {col, row}; }
  Point Clone(int addcol, int addrow) const { return *this + Point(addcol, addrow); }
  Point Clone(const Point& addPoint) const { return *this + addPoint; }

  /// Component-wise; wraps on overflow like the engine's integer vectors.
  friend Point operator+(const Point& a, const Point& b) {
    return {engine::detail::WrapAdd(a.col, b.col), engine::detail::WrapAdd(a.row, b.row)};
  }
  friend Point operator-(const Point& a, const Point& b) {
    return {engine::detail::WrapSub(a.col, b.col), engine::detail::WrapSub(a.row, b.row)};
  }
  friend bool operator==(const Point& a, const Point& b) { return a.col == b.col && a.row == b.row; }

  // ---- measures ----

  int Sum() const { return engine::detail::WrapAdd(col, row); }
  /// max(|col|, |row|): the length of an offset in king moves.
  int Step() const;
  /// |dcol| + |drow|.
  int StepDistance(const Point& other) const { return StepDistance(other.col, other.row); }
  int StepDistance(int col1, int row1) const;
  /// max(|dcol|, |drow|).
  int WorldDistance(const Point& other) const { return WorldDistance(other.col, other.row); }
  int WorldDistance(int col1, int row1) const;
  /// The grid distance of the kind: Magnitude of the offset to `other` in this cell's frame.
  int StepDistance(const Point& other, PointType pointType) const;
  /// The largest StepDistance(other, pointType); 0 for no cells.
  int MaxStepDistance(std::span<const Point> others, PointType pointType) const;
  /// The smallest Range of the offsets to the cells; 2147483647 for no cells.
  int MinRange(std::span<const Point> others, PointType pointType) const;
  /// Both coordinates within [rangeFrom, rangeTo], ends included.
  bool IsInRange(int rangeFrom, int rangeTo) const;
  /// Both coordinates within [0, unit).
  bool IsInRange(int unit) const;
  /// The cell as an integer range: a random integer from col (included) to row (excluded), from the global generator.
  int GetRandomBetween() const;

  /// The grid distance of this offset for the kind: |col| + |row| on squares, the hexagon step count on hexagons,
  /// -1 on triangles. Any other kind throws std::out_of_range naming "type".
  int Magnitude(PointType type) const;
  /// The range of this offset: max(|col|, |row|) on squares, -1 for Triangle, HexaHorizontal2 and HexaVertical2.
  /// HexaHorizontal, HexaVertical and any other kind throw std::out_of_range naming "type".
  int Range(PointType type) const;

  // ---- directions ----

  /// The side from `from` to the next cell `to`; None for any other step and for no cell.
  static PointDirection GetDirection(const Point& from, const std::optional<Point>& to);
  /// The side mask of the step to `other`, vertical bits the other way round from GetDirection: (1,0) 2, (-1,0) 8,
  /// (0,1) 4, (0,-1) 1, anything else 0.
  int SubAsBitmask(const Point& other) const;
  /// Of an offset: (-1,0) 0, (0,1) 1, (1,0) 2, (0,-1) 3, anything else -1.
  int ToFourDirectionIndex() const;
  /// Per axis, (pos1 - pos2) / clamp rounded half to even, or 0 where the difference is approximately 0.
  static Point WorldToDirectionPoint(engine::Vector2 pos1, engine::Vector2 pos2, float clamp);

  // ---- positions ----

  /// On the default board centred on the origin: (0,0) lies at (-2, -2, 0) and (4,4) at (2, 2, 0).
  engine::Vector3 GetPos() const;
  /// For a kind and spacing, with (0,0) at the origin, in the plane z = 0. A kind outside 0-5 logs
  /// "Not implement for this PointType : <kind>" and gives (0, 0, 0).
  engine::Vector3 GetPos(PointType pointType, float distance) const;
  /// As above with distance.x, except that Square uses distance.y for rows.
  engine::Vector3 GetPos(const PointSetting& setting) const;
  /// (col * distanceX, row * distanceY, 0).
  engine::Vector3 GetPos(float distanceX, float distanceY) const;
  /// The same layouts on the ground plane: the row coordinate goes to z, y is 0.
  engine::Vector3 GetPosXz(PointType pointType, float distance) const;
  /// Square: GetPos(); the other kinds: GetPos(pointType, PointSize).
  engine::Vector3 GetDefaultPos(PointType pointType) const;
  engine::Vector3 GetPosTriangle() const { return GetPosTriangle(PointSize); }
  engine::Vector3 GetPosTriangle(float distance) const { return GetPos(PointType::Triangle, distance); }

  // ---- frames ----

  /// The offset from this cell to `worldPoint` in this cell's frame (see the offset tables). A kind outside 0-5
  /// throws std::out_of_range naming "pointType".
  Point GetWorldToRelative(PointType pointType, const Point& worldPoint) const;
  /// The cell at `relativePoint` from this one; the inverse of GetWorldToRelative.
  Point GetRelativeToWorld(const Point& relativePoint, PointType pointType) const;
  static Point GetTriangleRelativePoint(const Point& rootPoint, const Point& secondPoint) {
    return secondPoint - rootPoint;
  }
  /// The offset table of the kind; any other kind throws std::out_of_range.
  static std::span<const Point> OneStepAroundRelativePoints(PointType pointType);

  // ---- neighbour lists (new lists; only cells on a board of totalCol x totalRow) ----

  std::vector<Point> GetHorizonalHexaAdjacents(int totalCol, int totalRow) const;
  std::vector<Point> GetVerticalHexaAdjacents(int totalCol, int totalRow) const;
  /// The triangle neighbours follow the vertical-hexagon rule.
  std::vector<Point> GetTriangleAdjacents(int totalCol, int totalRow) const;

  /// Over a map: its dimensions are the board; with a test, only cells whose own value passes, tested in order.
  template <class T>
  std::vector<Point> GetHorizonalHexaAdjacents(const Array2D<T>& map) const {
    return GetHorizonalHexaAdjacents(map.cols(), map.rows());
  }
  template <class T>
  std::vector<Point> GetHorizonalHexaAdjacents(const Array2D<T>& map, const ValueTest<T>& test) const {
    return Filter(GetHorizonalHexaAdjacents(map.cols(), map.rows()), map, test);
  }
  template <class T>
  std::vector<Point> GetVerticalHexaAdjacents(const Array2D<T>& map) const {
    return GetVerticalHexaAdjacents(map.cols(), map.rows());
  }
  template <class T>
  std::vector<Point> GetVerticalHexaAdjacents(const Array2D<T>& map, const ValueTest<T>& test) const {
    return Filter(GetVerticalHexaAdjacents(map.cols(), map.rows()), map, test);
  }
  template <class T>
  std::vector<Point> GetTriangleAdjacents(const Array2D<T>& map) const {
    return GetTriangleAdjacents(map.cols(), map.rows());
  }
  template <class T>
  std::vector<Point> GetTriangleAdjacents(const Array2D<T>& map, const ValueTest<T>& test) const {
    return Filter(GetTriangleAdjacents(map.cols(), map.rows()), map, test);
  }

  // ---- lazy neighbour walks ----
  // Each enumeration starts over and reads the maps as it goes: keep them alive while enumerating.

  /// The four side neighbours on the board, in the order Left, Right, Bottom, Top.
  LazySequence<Point> GetAdjacents(int sizeX, int sizeY) const;
  LazySequence<Point> GetAdjacents(int size) const { return GetAdjacents(size, size); }
  template <class T>
  LazySequence<Point> GetAdjacents(const Array2D<T>& map) const {
    return Walk(AdjacentPoints, PointType::Square, map.cols(), map.rows(), {});
  }
  template <class T>
  LazySequence<Point> GetAdjacents(const Array2D<T>& map, const ValueTest<T>& test) const {
    return Walk(AdjacentPoints, PointType::Square, map.cols(), map.rows(), PassesTest(map, test));
  }
  /// Only cells not marked in `ignore` (a cell outside `ignore` counts as not marked).
  template <class T>
  LazySequence<Point> GetAdjacents(const Array2D<T>& map, const Array2D<bool>& ignore) const {
    return Walk(AdjacentPoints, PointType::Square, map.cols(), map.rows(), NotIgnored(ignore));
  }

  /// The one-step neighbours of the kind on the board, in the order of its offset table.
  LazySequence<Point> GetAroundPoints(int sizeX, int sizeY, PointType pointType) const;
  LazySequence<Point> GetAroundPoints(int size, PointType pointType = PointType::Square) const {
    return GetAroundPoints(size, size, pointType);
  }
  /// On the board of `ignore`, only cells it does not mark.
  LazySequence<Point> GetAroundPoints(const Array2D<bool>& ignore, PointType pointType) const;
  template <class T>
  LazySequence<Point> GetAroundPoints(const Array2D<T>& map, PointType pointType) const {
    return GetAroundPoints(map.cols(), map.rows(), pointType);
  }
  template <class T>
  LazySequence<Point> GetAroundPoints(const Array2D<T>& map, const ValueTest<T>& test, PointType pointType) const {
    return WalkAround(pointType, map.cols(), map.rows(), PassesTest(map, test));
  }
  template <class T>
  LazySequence<Point> GetAroundPoints(const Array2D<T>& map, const Array2D<bool>& ignore, PointType pointType) const {
    return WalkAround(pointType, map.cols(), map.rows(), NotIgnored(ignore));
  }
  /// The eight neighbours on the board: Left, BottomLeft, Right, BottomRight, Bottom, Top, TopRight, TopLeft.
  LazySequence<Point> GetAroundPoints(int sizeX, int sizeY) const;

  /// A (2 * unit - 1) square map in which the cells within unit - 1 horizontal-hexagon steps of the centre
  /// (unit - 1, unit - 1) are true. A unit below 1 logs an error and gives an empty map.
  static Array2D<bool> CreateIsoscelesHexangonMap(int Unit);

  /// "col/row".
  std::string ToString() const;
  /// Logs "Point: col/row".
  void Print() const;
  /// Of the coordinates, so equal cells hash equally.
  std::size_t GetHashCode() const;

  using StoredSelf = Point;
  template <class Self, class Visit>
  static void VisitStored(Self& self, Visit&& visit) {
    visit("col", self.col, "x");
    visit("row", self.row, "y");
  }

 private:
  using CellTest = std::function<bool(const Point&)>;

  /// Left, Right, Bottom, Top.
  static const std::array<Point, 4> AdjacentPoints;
  static const std::array<Point, 8> EightAroundPoints;

  /// The cells of `offsets` (through GetRelativeToWorld for the kind) on a sizeX x sizeY board that pass `accept`
  /// (all of them without one), computed as they are enumerated.
  LazySequence<Point> Walk(std::span<const Point> offsets, PointType pointType, int sizeX, int sizeY,
                           CellTest accept) const;
  /// Walk over the kind's offset table, looked up when the walk starts.
  LazySequence<Point> WalkAround(PointType pointType, int sizeX, int sizeY, CellTest accept) const;

  template <class T>
  static CellTest PassesTest(const Array2D<T>& map, const ValueTest<T>& test) {
    return [source = &map, test](const Point& cell) { return test((*source)(cell.col, cell.row)); };
  }
  static CellTest NotIgnored(const Array2D<bool>& ignore) {
    return [source = &ignore](const Point& cell) {
      return !(source->Contains(cell.col, cell.row) && (*source)(cell.col, cell.row));
    };
  }
  template <class T>
  static std::vector<Point> Filter(std::vector<Point> cells, const Array2D<T>& map, const ValueTest<T>& test) {
    std::erase_if(cells, [&](const Point& cell) { return !test(map(cell.col, cell.row)); });
    return cells;
  }
};

inline constexpr std::array<Point, 4> Point::SquareAroundPoints{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};
inline constexpr std::array<Point, 6> Point::HorizontalHexaAroundPoints{
    {{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {0, 1}, {1, 1}}};
inline constexpr std::array<Point, 6> Point::VerticalAroundPoints{{{1, 0}, {-1, 1}, {0, -1}, {-1, 0}, {0, 1}, {1, 1}}};
inline constexpr std::array<Point, 6> Point::TriangleAroundPoints{{{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {0, 1}, {1, 1}}};
inline constexpr std::array<Point, 4> Point::AdjacentPoints{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
inline constexpr std::array<Point, 8> Point::EightAroundPoints{
    {{-1, 0}, {-1, -1}, {1, 0}, {1, -1}, {0, -1}, {0, 1}, {1, 1}, {-1, 1}}};

}  // namespace tovan

/// Cells and every payload record hash by their coordinates, consistent with their equality.
template <class T>
requires std::derived_from<T, tovan::Point>
struct std::hash<T> {
  std::size_t operator()(const tovan::Point& cell) const noexcept { return cell.GetHashCode(); }
};
