/*
 * Converts between cells, side directions, flat indices and bit masks, and picks the tile motion
 * for a step of a path. The functions keep no state: most return a new value, and the Rotate90
 * overloads change their argument in place. Index work rests on one floor division, so negative
 * indices stay consistent, and table lookups share one range check that throws. GetDirectionMove
 * turns the two neighbours of a cell into sides and looks the pair up in a table of turns. Bad
 * input either throws or logs an error and yields a fallback, depending on the function.
 */
#include "common/grid/PointExtension.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/math/IntMath.h"

namespace tovan::PointExtension {

namespace {

// The index is a signed int so that an enum value of -1, such as Undefined, fails the range check
// instead of turning into a huge unsigned index. `name` only serves the exception text.
template <class Table>
auto TableAt(const Table& table, int index, const char* name) {
  if (index < 0 || index >= static_cast<int>(table.size())) {
    throw std::out_of_range(std::string(name) + ": index " + std::to_string(index) + " outside 0-" +
                            std::to_string(table.size() - 1));
  }
  return table[static_cast<std::size_t>(index)];
}

// Masking with 31 keeps the shift count in range, as shifting a 32-bit value by 32 or more is
// undefined: index 33 gives bit 1 and index -1 gives bit 31.
std::uint32_t Bit(int index) { return 1u << (static_cast<unsigned>(index) & 31u); }

/// Floor division and its non-negative remainder, so that q * divisor + r == value; divisor > 0.
struct FloorDivision {
  int quotient;
  int remainder;
};
// C++ division rounds toward zero, so a negative remainder is moved up by one divisor: -1 by 5
// starts as quotient 0, remainder -1 and ends as -1 and 4.
FloorDivision DivideDown(int value, int divisor) {
  int quotient = value / divisor;
  int remainder = value % divisor;
  if (remainder < 0) {
    remainder += divisor;
    --quotient;
  }
  return {quotient, remainder};
}

// One row of the lookup in GetDirectionMove: `from` and `to` are the sides by which the path
// enters and leaves the cell, and the other two fields are what the motion is built with.
struct TurnEntry {
  PointDirection from;
  PointDirection to;
  PointDirection direction;
  bool reversed;
};
// Not reversed when the path runs the way PointDirectionMove draws it: corners from their vertical side, the
// horizontal straight from the left, the vertical one from the bottom.
constexpr TurnEntry kTurns[] = {
    {PointDirection::Top, PointDirection::Right, PointDirection::TopRight, false},
    {PointDirection::Right, PointDirection::Top, PointDirection::TopRight, true},
    {PointDirection::Bottom, PointDirection::Right, PointDirection::BottomRight, false},
    {PointDirection::Right, PointDirection::Bottom, PointDirection::BottomRight, true},
    {PointDirection::Top, PointDirection::Left, PointDirection::TopLeft, false},
    {PointDirection::Left, PointDirection::Top, PointDirection::TopLeft, true},
    {PointDirection::Bottom, PointDirection::Left, PointDirection::BottomLeft, false},
    {PointDirection::Left, PointDirection::Bottom, PointDirection::BottomLeft, true},
    {PointDirection::Left, PointDirection::Right, PointDirection::Horizontal, false},
    {PointDirection::Right, PointDirection::Left, PointDirection::Horizontal, true},
    {PointDirection::Bottom, PointDirection::Top, PointDirection::Vertical, false},
    {PointDirection::Top, PointDirection::Bottom, PointDirection::Vertical, true},
};

// The side of `from` on which `to` lies. None stands for a missing cell, for the same cell, and,
// after a logged error, for one more than a step away.
PointDirection DirectionTo(const Point& from, const std::optional<Point>& to) {
  return to ? ToPointDirection(*to - from) : PointDirection::None;
}

}  // namespace

PointDirectionBase ToBaseDirection(PointDirection point) {
  return TableAt(PointDirectionBaseConvert, static_cast<int>(point), "PointDirectionBaseConvert");
}

PointDirectionBase Reverse(PointDirectionBase point) {
  return TableAt(ReversePointDirectionBase, static_cast<int>(point), "ReversePointDirectionBase");
}

PointDirection Reverse(PointDirection point) {
  switch (point) {
    case PointDirection::Top:
      return PointDirection::Bottom;
    case PointDirection::Bottom:
      return PointDirection::Top;
    case PointDirection::Right:
      return PointDirection::Left;
    case PointDirection::Left:
      return PointDirection::Right;
    case PointDirection::TopRight:
      return PointDirection::BottomLeft;
    case PointDirection::BottomLeft:
      return PointDirection::TopRight;
    case PointDirection::BottomRight:
      return PointDirection::TopLeft;
    case PointDirection::TopLeft:
      return PointDirection::BottomRight;
    case PointDirection::None:
    case PointDirection::Vertical:
    case PointDirection::Horizontal:
    case PointDirection::All4Direction:
      return point;
  }
  // The switch has no default, so combinations without a case, such as 7 or 11, end up here.
  throw std::out_of_range("point");
}

bool IsOpposite(PointDirection point, PointDirection point2) {
  // Only the union is tested, so Vertical with Top, or Vertical with None, passes as well as Top
  // with Bottom (1 | 4 = 5).
  const PointDirection both = point | point2;
  return both == PointDirection::Vertical || both == PointDirection::Horizontal;
}

bool IsSameLine(PointDirection point, PointDirection point2) { return point == point2 || IsOpposite(point, point2); }

// Expects a difference of two cells, not a cell of the board. The (0, 0) entry keeps a zero offset
// from being logged as an error.
PointDirection ToPointDirection(const Point& thisPoint) {
  static constexpr std::pair<Point, PointDirection> kSteps[] = {
      {{0, 1}, PointDirection::Top},      {{0, -1}, PointDirection::Bottom},
      {{1, 0}, PointDirection::Right},    {{-1, 0}, PointDirection::Left},
      {{1, 1}, PointDirection::TopRight}, {{1, -1}, PointDirection::BottomRight},
      {{-1, 1}, PointDirection::TopLeft}, {{-1, -1}, PointDirection::BottomLeft},
      {{0, 0}, PointDirection::None}};
  for (const auto& [step, direction] : kSteps) {
    if (thisPoint == step) return direction;
  }
  engine::Debug::LogError("Undefined Direction");
  return PointDirection::None;
}

std::optional<Point> PointInDirection(const Point& point, PointDirection direction) {
  switch (direction) {
    case PointDirection::Top:
      return point + Point::Top();
    case PointDirection::Right:
      return point + Point::Right();
    case PointDirection::Bottom:
      return point + Point::Bottom();
    case PointDirection::Left:
      return point + Point::Left();
    // Diagonals land here too, so a diagonal result of ToPointDirection cannot be fed back in to
    // get the neighbour.
    default:
      engine::Debug::LogError("direction it not valid");
      return std::nullopt;
  }
}

int GetLength(std::span<const Point> points) {
  // Summed in 64 bits and capped at the largest int, so a very long path cannot wrap to a negative
  // length.
  std::int64_t length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += points[i - 1].StepDistance(points[i]);
  return static_cast<int>(std::min<std::int64_t>(length, std::numeric_limits<int>::max()));
}

bool OutOfRange(const Point& point, int range) {
  return point.col < 0 || point.row < 0 || point.col >= range || point.row >= range;
}

bool IsEven(const std::optional<Point>& point) {
  if (!point) return true;
  // The row is compared with 0, so a negative odd row still takes the odd branch. (2, 0) and (1,
  // 1) are even, (1, 0) is not.
  return point->row % 2 == 0 ? point->col % 2 == 0 : point->col % 2 == 1;
}

float GetDuration(const Point& point, engine::Vector2 pos, float timePerStep) {
  // Guards the division below. Otherwise a position 1.5 cells away at 0.2 per step takes 0.3.
  if (Point::PointSize == 0.0f) return 0.0f;
  return engine::Vector2::Distance(pos, point.GetPos()) / Point::PointSize * timePerStep;
}

PointMove ToPointMove(const Point& point, PointMoveType moveType, const std::optional<Point>& from, float delay) {
  PointMove move(point, moveType);
  move.From = from;
  move.Delay = delay;
  return move;
}

PointParameter ToPointParameter(const Point& point, int value) { return PointParameter(point, value); }

PointParameter ToPointParameter(const Point& point, int value, int value2) {
  return PointParameter(point, value, value2);
}

PointBoolean ToPointBoolean(const Point& point, bool value) { return PointBoolean(point.col, point.row, value); }

ValuesPoint ToValuesPoint(const Point& point, std::vector<int> values) {
  ValuesPoint record;
  record.col = point.col;
  record.row = point.row;
  record.values = std::move(values);
  return record;
}

bool GetBit(std::uint8_t byt, int index) { return (byt & Bit(index)) != 0; }

bool GetBit(int byt, int index) { return (static_cast<std::uint32_t>(byt) & Bit(index)) != 0; }

int GetBitAsInt(std::uint8_t byt, int index) { return GetBit(byt, index) ? 1 : 0; }

// Works on unsigned bits so that bit 31 can be set as well, which makes the result negative.
// Union(5, 1) is 7, and Remove(7, 1) is 5 again.
int Union(int byt, int index) { return static_cast<int>(static_cast<std::uint32_t>(byt) | Bit(index)); }

int Remove(int byt, int index) { return static_cast<int>(static_cast<std::uint32_t>(byt) & ~Bit(index)); }

int ToIndex(const Point& point, int nCols) { return ToIndex(point.col, point.row, nCols); }

// The column is not checked against nCols: with 5 columns, (7, 0) and (2, 1) both give 7, and
// ToPoint(7, 5) returns (2, 1).
int ToIndex(int col, int row, int nCols) { return engine::detail::WrapAdd(col, engine::detail::WrapMul(row, nCols)); }

Point ToPoint(int index, int nCols) {
  if (nCols < 1) {
    engine::Debug::LogError(engine::Format("ToPoint needs at least one column, got {0}", nCols));
    return {};
  }
  // Index -1 with 5 columns becomes column 4 of row -1, and -1 * 5 + 4 leads back to -1.
  const FloorDivision division = DivideDown(index, nCols);
  return {division.remainder, division.quotient};
}

PointParameter ToPoint3(int i, int column, int row) {
  // Multiplied in 64 bits because the product of two ints can overflow before the check below sees
  // it. Both factors are tested on their own, as two negative ones give a positive product.
  const std::int64_t layerSize = static_cast<std::int64_t>(column) * row;
  if (column < 1 || row < 1 || layerSize > std::numeric_limits<int>::max()) {
    engine::Debug::LogError(engine::Format("ToPoint3 needs layers of at least one cell, got {0} x {1}", column, row));
    return PointParameter();
  }
  // First the layer, then the cell within it: i = 17 with 3 columns and 4 rows gives layer 1,
  // remainder 5, and so column 2, row 1.
  const FloorDivision layer = DivideDown(i, static_cast<int>(layerSize));
  const FloorDivision cell = DivideDown(layer.remainder, column);
  return PointParameter(cell.remainder, cell.quotient, layer.quotient);
}

PointParameter ToPoint3(int i, engine::Vector2Int size) { return ToPoint3(i, size.x, size.y); }

int RotateBitmask(int originBitmask, int rotateAngle) {
  // Tested before the mask, so an angle outside 1-3 returns even an out-of-range mask without
  // throwing.
  if (rotateAngle < 1 || rotateAngle > 3) return originBitmask;
  if (originBitmask < 0 || originBitmask > 255) {
    throw std::overflow_error(engine::Format("RotateBitmask: the mask {0} does not fit in 8 bits", originBitmask));
  }
  // Top is bit 0, Right 1, Bottom 2, Left 3: a quarter turn toward Top is a rotation of the four low bits.
  const unsigned mask = static_cast<unsigned>(originBitmask) & 15u;
  switch (rotateAngle) {
    case 1:
      // The bit shifted out at the bottom returns as bit 3: TopRight (3) gives (1 | 24) & 15 = 9,
      // which is TopLeft.
      return static_cast<int>(((mask >> 1) | (mask << 3)) & 15u);
    case 2:
      return static_cast<int>(((mask >> 2) | (mask << 2)) & 15u);
    default:
      return static_cast<int>(((mask << 1) | (mask >> 3)) & 15u);
  }
}

// Angle 1 carries a step toward Top into one toward Right, the opposite sense to angle 1 of
// RotateBitmask; angle 3 there matches angle 1 here. On a 3 x 3 grid, (2, 0) goes to (0, 0) with
// angle 1 and to (2, 2) with angle 3.
Point RotatePoint(const Point& originPoint, int RotateAngle, int nUnit) {
  const int last = nUnit - 1;
  switch (RotateAngle) {
    case 1:
      return {originPoint.row, last - originPoint.col};
    case 2:
      return {last - originPoint.col, last - originPoint.row};
    case 3:
      return {last - originPoint.row, originPoint.col};
    default:
      return originPoint.Clone();
  }
}

int RotateIndex(int originIndex, int RotateAngle, int nUnit) {
  return ToIndex(RotatePoint(ToPoint(originIndex, nUnit), RotateAngle, nUnit), nUnit);
}

// Turns about cell (0, 0) rather than within a grid, so coordinates may become negative: (1, 2)
// goes to (2, -1). The remainder of a negative nRotate is never positive, so the loop does not
// run.
void Rotate90(Point& point, int nRotate) {
  for (int turn = 0; turn < nRotate % 4; ++turn) point = {point.row, engine::detail::WrapNeg(point.col)};
}

void Rotate90(PointPoint& point, int nRotate) {
  Rotate90(point.Point1(), nRotate);
  // This cell is turned in a local copy and has to be written back to col2 and row2, while the
  // first one is turned in place.
  Point second = point.Point2Get();
  Rotate90(second, nRotate);
  point.col2 = second.col;
  point.row2 = second.row;
}

engine::Vector3 Rotate90Xz(engine::Vector3 point, int nRotate) {
  // y is dropped here, before the loop, so it becomes 0 even when no turn is made. One turn takes
  // (1, 5, 2) to (2, 0, -1).
  engine::Vector3 turned(point.x, 0.0f, point.z);
  for (int turn = 0; turn < nRotate % 4; ++turn) turned = {turned.z, 0.0f, -turned.x};
  return turned;
}

PointDirectionMove GetDirectionMove(const Point& thisPoint, const std::optional<Point>& previousPoint,
                                    const std::optional<Point>& nextPoint, float curveAnchorRate) {
  auto invalid = [&thisPoint] {
    engine::Debug::LogError("Invalid input");
    return PointDirectionMove(thisPoint, PointDirection::None);
  };
  if (!previousPoint && !nextPoint) return invalid();
  // Both sides are seen from thisPoint: for (2, 2) with previous (2, 1) and next (3, 2), `from` is
  // Bottom and `to` is Right, which gives BottomRight, not reversed.
  const PointDirection from = DirectionTo(thisPoint, previousPoint);
  const PointDirection to = DirectionTo(thisPoint, nextPoint);
  if (from == PointDirection::None) return PointDirectionMove(thisPoint, to, false, curveAnchorRate);
  // Half paths are drawn from the centre outward, so entering from `from` and stopping at the
  // centre needs the reversed run.
  if (to == PointDirection::None) return PointDirectionMove(thisPoint, from, true, curveAnchorRate);
  for (const TurnEntry& turn : kTurns) {
    if (turn.from == from && turn.to == to) {
      return PointDirectionMove(thisPoint, turn.direction, turn.reversed, curveAnchorRate);
    }
  }
  // Reached when both neighbours lie on the same side, or when one of two usable neighbours is
  // diagonal, since kTurns pairs only different single sides.
  return invalid();
}

}  // namespace tovan::PointExtension
