// PointExtension: direction conversions, cell helpers, bit helpers, index and rotation helpers, and the builder of
// the tile motion of a path.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "common/grid/Point.h"
#include "common/grid/PointDirection.h"
#include "common/grid/PointDirectionMove.h"
#include "common/grid/PointMove.h"
#include "common/grid/PointParameter.h"
#include "common/grid/PointPoint.h"
#include "common/grid/PointRecords.h"
#include "common/maps/Array2D.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"

namespace tovan::PointExtension {

/// PointDirectionBase of the PointDirection values 0-8 (only the single sides are meaningful).
inline constexpr std::array<PointDirectionBase, 9> PointDirectionBaseConvert{
    PointDirectionBase::Undefined, PointDirectionBase::Top,    PointDirectionBase::Right,
    PointDirectionBase::Undefined, PointDirectionBase::Bottom, PointDirectionBase::Right,
    PointDirectionBase::Right,     PointDirectionBase::Right,  PointDirectionBase::Left};
/// The opposite of each PointDirectionBase 0-3.
inline constexpr std::array<PointDirectionBase, 4> ReversePointDirectionBase{
    PointDirectionBase::Bottom, PointDirectionBase::Left, PointDirectionBase::Top, PointDirectionBase::Right};
/// The number of set bits of each side mask 0-15.
inline constexpr std::array<int, 16> CountBitMask{0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

// ---- directions ----

/// PointDirectionBaseConvert[point]; a value above 8 throws std::out_of_range.
PointDirectionBase ToBaseDirection(PointDirection point);
/// ReversePointDirectionBase[point]; Undefined throws std::out_of_range.
PointDirectionBase Reverse(PointDirectionBase point);
/// The opposite direction; None, Vertical, Horizontal and All4Direction are their own. Any other combination throws
/// std::out_of_range naming "point".
PointDirection Reverse(PointDirection point);
/// (point | point2) is Vertical or Horizontal.
bool IsOpposite(PointDirection point, PointDirection point2);
/// Equal, or opposite.
bool IsSameLine(PointDirection point, PointDirection point2);
/// The direction of a one-step offset (diagonals included, (0,0) is None); any other offset logs
/// "Undefined Direction" and gives None.
PointDirection ToPointDirection(const Point& thisPoint);
/// The cell one step from `point` toward a single side; any other direction logs "direction it not valid" and gives
/// none.
std::optional<Point> PointInDirection(const Point& point, PointDirection direction);

// ---- cells ----

/// The side-step distances between consecutive cells summed; 0 for fewer than two.
int GetLength(std::span<const Point> points);
/// Outside [0, range) on either axis.
bool OutOfRange(const Point& point, int range);
template <class T>
bool OutOfRange(const Point& point, const Array2D<T>& map) {
  return !map.Contains(point.col, point.row);
}
/// Of the entries (cell, position) in their order, the cell whose position is nearest to `position`, counting only
/// distances strictly below `distance` (narrowed as nearer entries are found); ties keep the earlier entry.
template <class Entries>
std::optional<Point> ClosestPoint(const Entries& entries, engine::Vector3 position, float distance) {
  std::optional<Point> closest;
  for (const auto& [cell, cellPosition] : entries) {
    const float away = engine::Vector3::Distance(cellPosition, position);
    if (away < distance) {
      distance = away;
      closest = cell.Clone();
    }
  }
  return closest;
}
/// Whether some element equals `other` as a cell.
template <class Cells>
bool ContainsPoint(const Cells& points, const Point& other) {
  for (const Point& point : points) {
    if (point == other) return true;
  }
  return false;
}
/// The checkerboard parity: on an even row an even column, on an odd row a column with remainder 1 (so a negative
/// odd column on an odd row is not even); no cell counts as even.
bool IsEven(const std::optional<Point>& point);
/// The plane distance from `pos` to the cell's default position, in cells, times `timePerStep`.
float GetDuration(const Point& point, engine::Vector2 pos, float timePerStep);
PointMove ToPointMove(const Point& point, PointMoveType moveType, const std::optional<Point>& from = std::nullopt,
                      float delay = 0.0f);
PointParameter ToPointParameter(const Point& point, int value);
PointParameter ToPointParameter(const Point& point, int value, int value2);
PointBoolean ToPointBoolean(const Point& point, bool value);
ValuesPoint ToValuesPoint(const Point& point, std::vector<int> values);

// ---- bits (the index is taken modulo 32 as a shift count) ----

/// Bits 8 and above of an 8-bit value are never set.
bool GetBit(std::uint8_t byt, int index);
bool GetBit(int byt, int index);
int GetBitAsInt(std::uint8_t byt, int index);
/// `byt` with the bit set.
int Union(int byt, int index);
/// `byt` with the bit cleared.
int Remove(int byt, int index);

// ---- indices and rotations ----

/// col + row * nCols.
int ToIndex(const Point& point, int nCols);
int ToIndex(int col, int row, int nCols);
/// The cell of a flat index: row = index div nCols (rounding down), col = the remainder, so ToIndex gives the index
/// back. A column count below 1 logs an error and gives (0,0).
Point ToPoint(int index, int nCols);
/// Cell i of a stack of column x row layers: the cell within its layer, with `value` = the layer.
/// A layer size below 1 logs an error and gives an all-zero record.
PointParameter ToPoint3(int i, int column, int row);
/// size.x columns and size.y rows.
PointParameter ToPoint3(int i, engine::Vector2Int size);
/// The side mask turned by quarter turns: 1 moves Right to Top, 2 swaps opposite sides, 3 moves Left to Top; only the
/// four low bits survive a turn. Other angles give the mask unchanged. For angles 1-3 a mask outside 0-255 throws
/// std::overflow_error.
int RotateBitmask(int originBitmask, int rotateAngle);
/// The flat index of the cell turned on an nUnit x nUnit grid: angle 1 (c, r) -> (r, n - 1 - c), angle 2
/// (n - 1 - c, n - 1 - r), angle 3 (n - 1 - r, c); other angles keep the index's cell.
int RotateIndex(int originIndex, int RotateAngle, int nUnit);
/// The same turn of a cell, as a new cell.
Point RotatePoint(const Point& originPoint, int RotateAngle, int nUnit);
/// Turns the cell in place by nRotate % 4 quarter turns, each (col, row) -> (row, -col); 0 or fewer does nothing.
void Rotate90(Point& point, int nRotate);
/// Turns both cells of the record.
void Rotate90(PointPoint& point, int nRotate);
/// nRotate % 4 quarter turns of (x, z), each (x, z) -> (z, -x); y becomes 0.
engine::Vector3 Rotate90Xz(engine::Vector3 point, int nRotate);

// ---- road tiles ----

/// The tile motion of a path that enters `thisPoint` from `previousPoint` and leaves toward `nextPoint`: a half path
/// when one of them is missing (run backward when only the previous one is given), a straight or a corner otherwise,
/// not reversed when it runs the way PointDirectionMove draws it. Both missing, or a pair that makes no path, logs
/// "Invalid input" and gives direction None with the default rate.
PointDirectionMove GetDirectionMove(const Point& thisPoint, const std::optional<Point>& previousPoint,
                                    const std::optional<Point>& nextPoint,
                                    float curveAnchorRate = PointDirectionMove::DefaultCurveAnchorRate);

}  // namespace tovan::PointExtension
