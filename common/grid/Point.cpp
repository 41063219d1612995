/*
 * Turns cells into positions, distances and neighbours on square, hexagonal and triangular grids.
 * A distance for a kind takes two steps: GetWorldToRelative brings the offset into the frame of an
 * odd row or column, then Magnitude or Range measures it. The lazy walks go the other way, passing
 * table offsets through GetRelativeToWorld and dropping cells off the board before a caller's test
 * sees them. Positions for a kind come from one shared Layout. Distances are computed in 64 bits
 * and clamped to int, while cell arithmetic wraps.
 */
#include "common/grid/Point.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/math/Mathf.h"

namespace tovan {

namespace {

using engine::Mathf;

// Holds for negative values too: -3 % 2 is -1, which a comparison with 1 would miss.
bool IsOdd(int value) { return value % 2 != 0; }

bool IsHorizontalHexa(PointType type) {
  return type == PointType::HexaHorizontal || type == PointType::HexaHorizontal2;
}
bool IsVerticalHexa(PointType type) { return type == PointType::HexaVertical || type == PointType::HexaVertical2; }
bool IsKnown(PointType type) { return engine::EnumIsDefined(type); }

// Distances between far ends of the int range end up at 2147483647 here instead of overflowing.
int Saturate(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
// Widened before the sign change, because the smallest int has no positive counterpart in 32 bits.
std::int64_t Abs64(int value) { return value < 0 ? -static_cast<std::int64_t>(value) : value; }
std::int64_t Gap(int a, int b) { return std::abs(static_cast<std::int64_t>(a) - b); }

/// The hexagon step count of an offset along its slanted axis `b` and its straight axis `a`.
int HexaMagnitude(int along, int across) {
  std::int64_t b = Abs64(across);
  // In the odd frame a slanted step keeps the straight coordinate or raises it by 1. Going
  // negative over an odd number of slanted steps therefore costs one more: along -1, across 1
  // gives a = 2 and 1 + (2 - 1) = 2 steps, while along 1, across 1 is a single step.
  std::int64_t a = Abs64(along) + (along < 0 && IsOdd(across) ? 1 : 0);
  // The slanted steps cover up to (b + 1) / 2 of the straight distance on their way; just the rest
  // adds steps. For along 2, across 2 they cover 1 and leave 1, so the result is 3.
  return Saturate(b + std::max<std::int64_t>(0, a - (b + 1) / 2));
}

/// x and y of a cell in the plane for a kind; none (after the log) for a kind outside 0-5.
std::optional<engine::Vector2> Layout(const Point& cell, PointType type, float distanceX, float distanceY) {
  const float col = static_cast<float>(cell.col);
  const float row = static_cast<float>(cell.row);
  const float d = distanceX;
  switch (type) {
    case PointType::Square:
      return engine::Vector2(col * distanceX, row * distanceY);
    case PointType::HexaHorizontal:
    case PointType::HexaHorizontal2: {
      // Odd rows move half a spacing right, or left for HexaHorizontal2: with distance 2, cell
      // (1,1) gets x = 3 for the first kind and x = 1 for the second.
      float shift = IsOdd(cell.row) ? 0.5f * d : 0.0f;
      if (type == PointType::HexaHorizontal2) shift = -shift;
      return engine::Vector2(col * d + shift, d * Point::HexaRate * row);
    }
    case PointType::HexaVertical:
    case PointType::HexaVertical2: {
      float shift = IsOdd(cell.col) ? 0.5f * d : 0.0f;
      if (type == PointType::HexaVertical2) shift = -shift;
      return engine::Vector2(d * Point::HexaRate * col, row * d + shift);
    }
    case PointType::Triangle:
      return engine::Vector2(col * d * 0.495f, row * d * 0.863f);
  }
  // Every case above returns, so a kind added to PointType without its own case lands here.
  engine::Debug::LogError("Not implement for this PointType : " + engine::EnumName(type));
  return std::nullopt;
}

engine::Vector3 InPlane(std::optional<engine::Vector2> xy) {
  // A kind without a layout gives the zero vector, the same result as cell (0,0) of a known kind.
  return xy ? engine::Vector3(xy->x, xy->y, 0.0f) : engine::Vector3::zero();
}

bool OnBoard(const Point& cell, int sizeX, int sizeY) {
  return cell.col >= 0 && cell.row >= 0 && cell.col < sizeX && cell.row < sizeY;
}

// The origin and the test are taken by value: the coroutine keeps its parameters in its own frame
// between items, where a reference could dangle. The offsets are just viewed, so their array must
// outlive the walk, as the static tables do.
Generator<Point> WalkOffsets(Point origin, std::span<const Point> offsets, PointType pointType, int sizeX, int sizeY,
                             std::function<bool(const Point&)> accept) {
  for (const Point& offset : offsets) {
    Point cell = origin.GetRelativeToWorld(offset, pointType);
    // The board check must come first, because a test may index a map at the cell.
    if (OnBoard(cell, sizeX, sizeY) && (!accept || accept(cell))) co_yield cell;
  }
}

/// The vertical-hexagon neighbour rule, which the triangle kind shares.
std::vector<Point> VerticalRule(const Point& p, int totalCol, int totalRow) {
  std::vector<Point> cells;
  // Each flag looks at one edge, so the results lie on the board provided that p itself does.
  const bool left = p.col > 0;
  const bool right = p.col < totalCol - 1;
  const bool down = p.row > 0;
  const bool up = p.row < totalRow - 1;
  if (down) cells.emplace_back(p.col, p.row - 1);
  if (up) cells.emplace_back(p.col, p.row + 1);
  // Odd columns reach into row + 1 on both sides, even columns into row - 1. On a 3 x 3 board
  // (1,1) gives (1,0), (1,2), (0,2), (2,2), (0,1), (2,1).
  if (IsOdd(p.col)) {
    if (up && left) cells.emplace_back(p.col - 1, p.row + 1);
    if (up && right) cells.emplace_back(p.col + 1, p.row + 1);
  } else {
    if (down && left) cells.emplace_back(p.col - 1, p.row - 1);
    if (down && right) cells.emplace_back(p.col + 1, p.row - 1);
  }
  if (left) cells.emplace_back(p.col - 1, p.row);
  if (right) cells.emplace_back(p.col + 1, p.row);
  return cells;
}

}  // namespace

std::vector<Point> Point::ListAdjacent() {
  return {Top(), TopRight(), Right(), BottomRight(), Bottom(), BottomLeft(), Left(), TopLeft()};
}

int Point::Step() const { return Saturate(std::max(Abs64(col), Abs64(row))); }

int Point::StepDistance(int col1, int row1) const { return Saturate(Gap(col1, col) + Gap(row1, row)); }

int Point::WorldDistance(int col1, int row1) const { return Saturate(std::max(Gap(col1, col), Gap(row1, row))); }

int Point::StepDistance(const Point& other, PointType pointType) const {
  // Magnitude expects an offset in the odd frame. From (2,2) to (1,3) on HexaHorizontal the plain
  // difference (-1,1) would measure 2 steps; the converted (0,1) measures 1.
  return GetWorldToRelative(pointType, other).Magnitude(pointType);
}

int Point::MaxStepDistance(std::span<const Point> others, PointType pointType) const {
  // Triangle distances are all -1, so for that kind the result stays at this 0.
  int largest = 0;
  for (const Point& other : others) largest = std::max(largest, StepDistance(other, pointType));
  return largest;
}

int Point::MinRange(std::span<const Point> others, PointType pointType) const {
  // Without cells the kind is never looked at, so even an unknown one returns this start value
  // instead of throwing.
  int smallest = std::numeric_limits<int>::max();
  for (const Point& other : others)
    smallest = std::min(smallest, GetWorldToRelative(pointType, other).Range(pointType));
  return smallest;
}

bool Point::IsInRange(int rangeFrom, int rangeTo) const {
  return col >= rangeFrom && col <= rangeTo && row >= rangeFrom && row <= rangeTo;
}

bool Point::IsInRange(int unit) const { return col >= 0 && col < unit && row >= 0 && row < unit; }

int Point::GetRandomBetween() const { return engine::Random::Range(col, row); }

int Point::Magnitude(PointType type) const {
  if (type == PointType::Square) return Saturate(Abs64(col) + Abs64(row));
  // The straight axis is passed first: the column for horizontal kinds, the row for vertical ones.
  if (IsHorizontalHexa(type)) return HexaMagnitude(col, row);
  if (IsVerticalHexa(type)) return HexaMagnitude(row, col);
  if (type == PointType::Triangle) return -1;
  throw std::out_of_range("type");
}

int Point::Range(PointType type) const {
  switch (type) {
    case PointType::Square:
      return Step();
    case PointType::Triangle:
    case PointType::HexaHorizontal2:
    case PointType::HexaVertical2:
      return -1;
    default:
      throw std::out_of_range("type");
  }
}

PointDirection Point::GetDirection(const Point& from, const std::optional<Point>& to) {
  if (!to) return PointDirection::None;
  const Point step = *to - from;
  if (step == Top()) return PointDirection::Top;
  if (step == Right()) return PointDirection::Right;
  if (step == Bottom()) return PointDirection::Bottom;
  if (step == Left()) return PointDirection::Left;
  return PointDirection::None;
}

int Point::SubAsBitmask(const Point& other) const {
  const Point step = other - *this;
  if (step == Right()) return 2;
  if (step == Left()) return 8;
  if (step == Top()) return 4;
  if (step == Bottom()) return 1;
  return 0;
}

int Point::ToFourDirectionIndex() const {
  if (*this == Left()) return 0;
  if (*this == Top()) return 1;
  if (*this == Right()) return 2;
  if (*this == Bottom()) return 3;
  return -1;
}

Point Point::WorldToDirectionPoint(engine::Vector2 pos1, engine::Vector2 pos2, float clamp) {
  auto axis = [clamp](float difference) {
    // The zero test precedes the division, so equal coordinates give 0 even with a clamp of 0.
    // With a clamp of 1, differences of 0.5 and 1.5 give 0 and 2.
    return Mathf::Approximately(difference, 0.0f) ? 0 : Mathf::RoundToInt(difference / clamp);
  };
  return {axis(pos1.x - pos2.x), axis(pos1.y - pos2.y)};
}

engine::Vector3 Point::GetPos() const {
  // The leading half cell moves from the cell's edge to its centre: col 3 gives 0.5 + (3 - 2.5) *
  // 1 = 1.
  return {PointSize * 0.5f + (static_cast<float>(col) - TotalCols * 0.5f) * PointSize,
          PointSize * 0.5f + (static_cast<float>(row) - TotalRows * 0.5f) * PointSize, 0.0f};
}

engine::Vector3 Point::GetPos(PointType pointType, float distance) const {
  return InPlane(Layout(*this, pointType, distance, distance));
}

engine::Vector3 Point::GetPos(const PointSetting& setting) const {
  return InPlane(Layout(*this, setting.pointType, setting.distance.x, setting.distance.y));
}

engine::Vector3 Point::GetPos(float distanceX, float distanceY) const {
  return {static_cast<float>(col) * distanceX, static_cast<float>(row) * distanceY, 0.0f};
}

engine::Vector3 Point::GetPosXz(PointType pointType, float distance) const {
  auto xy = Layout(*this, pointType, distance, distance);
  return xy ? engine::Vector3(xy->x, 0.0f, xy->y) : engine::Vector3::zero();
}

engine::Vector3 Point::GetDefaultPos(PointType pointType) const {
  // The two branches have different origins: the square board is centred on it, while the other
  // kinds put cell (0,0) there.
  return pointType == PointType::Square ? GetPos() : GetPos(pointType, PointSize);
}

Point Point::GetWorldToRelative(PointType pointType, const Point& worldPoint) const {
  if (!IsKnown(pointType)) throw std::out_of_range("pointType");
  Point diff = worldPoint - *this;
  // An even row's diagonal neighbours sit one column lower than an odd row's, so adding 1 lets
  // both share one offset table. Offsets over an even number of rows need no change.
  if (IsHorizontalHexa(pointType) && !IsOdd(row) && IsOdd(diff.row)) diff.col = engine::detail::WrapAdd(diff.col, 1);
  if (IsVerticalHexa(pointType) && !IsOdd(col) && IsOdd(diff.col)) diff.row = engine::detail::WrapAdd(diff.row, 1);
  return diff;
}

Point Point::GetRelativeToWorld(const Point& relativePoint, PointType pointType) const {
  if (!IsKnown(pointType)) throw std::out_of_range("pointType");
  Point cell = *this + relativePoint;
  // Undoes the correction of GetWorldToRelative under the same parity test: (2,2) with offset
  // (0,1) becomes (2,3), then (1,3). A change to one method has to be mirrored in the other.
  if (IsHorizontalHexa(pointType) && !IsOdd(row) && IsOdd(relativePoint.row)) {
    cell.col = engine::detail::WrapSub(cell.col, 1);
  }
  if (IsVerticalHexa(pointType) && !IsOdd(col) && IsOdd(relativePoint.col)) {
    cell.row = engine::detail::WrapSub(cell.row, 1);
  }
  return cell;
}

std::span<const Point> Point::OneStepAroundRelativePoints(PointType pointType) {
  switch (pointType) {
    case PointType::Square:
      return SquareAroundPoints;
    case PointType::HexaHorizontal:
    case PointType::HexaHorizontal2:
      return HorizontalHexaAroundPoints;
    case PointType::HexaVertical:
    case PointType::HexaVertical2:
      return VerticalAroundPoints;
    case PointType::Triangle:
      return TriangleAroundPoints;
  }
  throw std::out_of_range("Specified argument was out of the range of valid values.");
}

std::vector<Point> Point::GetHorizonalHexaAdjacents(int totalCol, int totalRow) const {
  std::vector<Point> cells;
  const bool left = col > 0;
  const bool right = col < totalCol - 1;
  const bool down = row > 0;
  const bool up = row < totalRow - 1;
  if (left) cells.emplace_back(col - 1, row);
  if (right) cells.emplace_back(col + 1, row);
  if (down) cells.emplace_back(col, row - 1);
  if (up) cells.emplace_back(col, row + 1);
  // The remaining two neighbours are at col + 1 for odd rows and col - 1 for even ones. For a cell
  // on the board this yields the same set as the horizontal offset table, in a different order.
  if (IsOdd(row)) {
    if (right && down) cells.emplace_back(col + 1, row - 1);
    if (right && up) cells.emplace_back(col + 1, row + 1);
  } else {
    if (left && down) cells.emplace_back(col - 1, row - 1);
    if (left && up) cells.emplace_back(col - 1, row + 1);
  }
  return cells;
}

std::vector<Point> Point::GetVerticalHexaAdjacents(int totalCol, int totalRow) const {
  return VerticalRule(*this, totalCol, totalRow);
}

std::vector<Point> Point::GetTriangleAdjacents(int totalCol, int totalRow) const {
  return VerticalRule(*this, totalCol, totalRow);
}

LazySequence<Point> Point::Walk(std::span<const Point> offsets, PointType pointType, int sizeX, int sizeY,
                                CellTest accept) const {
  // Captures a copy of the cell rather than `this`, so the sequence may outlive the cell it was
  // made from. Each enumeration passes its own copies on to the coroutine.
  return LazySequence<Point>([origin = Clone(), offsets, pointType, sizeX, sizeY, accept = std::move(accept)] {
    return WalkOffsets(origin, offsets, pointType, sizeX, sizeY, accept);
  });
}

LazySequence<Point> Point::WalkAround(PointType pointType, int sizeX, int sizeY, CellTest accept) const {
  return LazySequence<Point>([origin = Clone(), pointType, sizeX, sizeY, accept = std::move(accept)] {
    // The table lookup runs inside the start function, so an unknown kind throws when enumeration
    // begins, not when the sequence is created.
    return WalkOffsets(origin, OneStepAroundRelativePoints(pointType), pointType, sizeX, sizeY, accept);
  });
}

LazySequence<Point> Point::GetAdjacents(int sizeX, int sizeY) const {
  return Walk(AdjacentPoints, PointType::Square, sizeX, sizeY, {});
}

LazySequence<Point> Point::GetAroundPoints(int sizeX, int sizeY, PointType pointType) const {
  return WalkAround(pointType, sizeX, sizeY, {});
}

LazySequence<Point> Point::GetAroundPoints(const Array2D<bool>& ignore, PointType pointType) const {
  return WalkAround(pointType, ignore.cols(), ignore.rows(), NotIgnored(ignore));
}

LazySequence<Point> Point::GetAroundPoints(int sizeX, int sizeY) const {
  return Walk(EightAroundPoints, PointType::Square, sizeX, sizeY, {});
}

Array2D<bool> Point::CreateIsoscelesHexangonMap(int Unit) {
  if (Unit < 1) {
    engine::Debug::LogError(engine::Format("CreateIsoscelesHexangonMap needs a unit of at least 1, got {0}", Unit));
    return {};
  }
  const int size = 2 * Unit - 1;
  Array2D<bool> map(size, size);
  const Point centre(Unit - 1, Unit - 1);
  std::vector<Point> visited{centre};
  // Breadth-first rings: the frontier starts as the cells one step from the centre and moves out
  // one step per pass.
  std::vector<Point> frontier = centre.GetHorizonalHexaAdjacents(size, size);
  auto seen = [](const std::vector<Point>& cells, const Point& cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
  };
  for (int ring = 0;; ++ring) {
    visited.insert(visited.end(), frontier.begin(), frontier.end());
    std::vector<Point> next;
    for (const Point& cell : frontier) {
      for (const Point& neighbour : cell.GetHorizonalHexaAdjacents(size, size)) {
        // Checking `next` as well keeps out a cell that several frontier cells touch.
        if (!seen(visited, neighbour) && !seen(next, neighbour)) next.push_back(neighbour);
      }
    }
    // Pass `ring` has just added the cells at distance ring + 1, so the loop ends at distance Unit
    // - 1. Unit 3 runs two passes and marks 1 + 6 + 12 = 19 cells; Unit 1 has an empty frontier
    // and marks just the centre.
    if (ring + 1 >= Unit - 1 || next.empty()) break;
    frontier = std::move(next);
  }
  for (const Point& cell : visited) map(cell.col, cell.row) = true;
  return map;
}

std::string Point::ToString() const { return std::to_string(col) + "/" + std::to_string(row); }

void Point::Print() const { engine::Debug::Log("Point: " + ToString()); }

// Fields added by a derived record must stay out of the hash, because operator== ignores them.
std::size_t Point::GetHashCode() const {
  return static_cast<std::size_t>(
      engine::detail::HashMix(engine::detail::HashMix(engine::detail::kHashSeed, col), row));
}

}  // namespace tovan
