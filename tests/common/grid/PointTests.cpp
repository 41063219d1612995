/*
 * Checks the grid cell type: equality and hashing, distances, world positions, conversion between
 * frames, neighbour lists, lazy walks and the hexagon-shaped map. Most tests take a PointType that
 * selects the layout, and in the hexagonal layouts the parity of a row or column decides which
 * cells touch, so cases come in even and odd pairs. Neighbour lists and walks cover the same cells
 * in different orders, and both orders are pinned here. Unknown kinds are handled in two ways:
 * position calls log and return the origin, while table lookups throw.
 */
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <unordered_set>

#include <gtest/gtest.h>

#include "common/grid/Point.h"
#include "common/grid/PointParameter.h"
#include "platform/core/Random.h"
#include "tests/common/grid/GridTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Vector3;
using testkit::Cells;
using tovan::Array2D;
using tovan::Point;
using tovan::PointType;

// Orders cells by column, then row, so that two lists can be compared without regard to order.
// Duplicates stay in, so a cell listed twice still shows up as a difference.
Cells Sorted(Cells cells) {
  std::sort(cells.begin(), cells.end(),
            [](const Point& a, const Point& b) { return a.col != b.col ? a.col < b.col : a.row < b.row; });
  return cells;
}

TEST(Point, EqualsAnyCellWithTheSameCoordinatesAndHashesLikeIt) {
  const tovan::PointParameter record(2, 3, 7, 8, 9, 10);
  EXPECT_EQ(Point(2, 3), record);
  EXPECT_EQ(record, Point(2, 3));
  EXPECT_NE(Point(3, 2), record);
  // Equal keys must have equal hashes or a hashed set would miss them, so the payload 7 to 10 must
  // not enter the record's hash.
  EXPECT_EQ(std::hash<Point>{}(Point(2, 3)), std::hash<tovan::PointParameter>{}(record));

  // A hashed set keyed by cells finds an equal cell that is another object, payload records included.
  std::unordered_set<Point> cells{Point(2, 3), Point(-1, 4)};
  EXPECT_EQ(cells.count(record), 1u);
  EXPECT_EQ(cells.count(Point(-1, 4)), 1u);
  EXPECT_EQ(cells.count(Point(4, -1)), 0u);

  // No cell equals a cell.
  EXPECT_NE(std::optional<Point>(), Point(0, 0));
}

TEST(Point, TextFormsAndPrint) {
  testkit::LogCapture log;
  EXPECT_EQ(Point(2, -3).ToString(), "2/-3");
  Point(2, -3).Print();
  EXPECT_EQ(log.Messages(), std::vector<std::string>{"Point: 2/-3"});
}

TEST(Point, NamedCellsAndOffsets) {
  // The ring starts at the cell above and runs clockwise, with rows growing upwards.
  EXPECT_EQ(Point::ListAdjacent(), (Cells{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}));
  EXPECT_EQ(Point::Create(engine::Vector2Int(4, -2)), Point(4, -2));
  // The arguments are offsets added to the cell, not new coordinates: 1 + 3 and 2 - 5.
  EXPECT_EQ(Point(1, 2).Clone(3, -5), Point(4, -3));
  EXPECT_EQ(Point(1, 2) - Point(3, 5), Point(-2, -3));
  // A clone of a payload record is a plain cell.
  const Point plain = tovan::PointParameter(5, 6, 1).Clone();
  EXPECT_EQ(plain, Point(5, 6));
}

TEST(Point, Measures) {
  // Sum keeps signs, so -3 + 2 is -1, while Step takes the larger absolute coordinate, 3. Likewise
  // StepDistance adds the absolute differences 3 and 2 to give 5, and WorldDistance takes the
  // larger one, 3.
  EXPECT_EQ(Point(-3, 2).Sum(), -1);
  EXPECT_EQ(Point(-3, 2).Step(), 3);
  EXPECT_EQ(Point(1, 1).StepDistance(Point(-2, 3)), 5);
  EXPECT_EQ(Point(1, 1).WorldDistance(-2, 3), 3);
  // With two bounds both ends count as inside. With a single size the upper end is outside, so 4
  // passes for size 5 and 5 does not.
  EXPECT_TRUE(Point(2, 5).IsInRange(2, 5));
  EXPECT_FALSE(Point(1, 5).IsInRange(2, 5));
  EXPECT_TRUE(Point(0, 4).IsInRange(5));
  EXPECT_FALSE(Point(0, 5).IsInRange(5));
  // Extreme coordinates saturate instead of overflowing.
  const int lowest = std::numeric_limits<int>::min();
  // The true column difference is 4294967295, which does not fit an int.
  EXPECT_EQ(Point(lowest, 0).StepDistance(Point(std::numeric_limits<int>::max(), 0)), std::numeric_limits<int>::max());
}

TEST(Point, GetRandomBetweenDrawsFromColumnUpToRow) {
  // A fixed seed makes the 50 draws the same on every run.
  engine::Random::InitState(7);
  for (int i = 0; i < 50; ++i) {
    const int drawn = Point(3, 6).GetRandomBetween();
    EXPECT_GE(drawn, 3);
    EXPECT_LT(drawn, 6);
  }
  // An empty or reversed interval has nothing to draw from and gives the column back.
  EXPECT_EQ(Point(4, 4).GetRandomBetween(), 4);
  EXPECT_EQ(Point(4, 1).GetRandomBetween(), 4);
}

// The expected position lies in the XY plane. The test derives the ground-plane position from it
// by moving y to z.
struct PosCase {
  PointType kind;
  Point cell;
  float distance;
  Vector3 expected;
};

TEST(Point, GetPosLaysOutEveryKind) {
  // Horizontal hexagons shift odd rows by half a distance and space rows by 0.86604: (3, 2) at
  // distance 2 gives x 6 and y 2 * 0.86604 * 2 = 3.46416. The second variant shifts the other way,
  // and the vertical kinds swap the roles of column and row. Negative odd rows such as -1 and -3
  // must be shifted like positive ones. The triangle cases use spacings of 0.495 and 0.863 times
  // the distance.
  const PosCase cases[] = {
      {PointType::Square, {2, -3}, 2.0f, {4.0f, -6.0f, 0.0f}},
      {PointType::HexaHorizontal, {0, 1}, 1.0f, {0.5f, 0.86604f, 0.0f}},
      {PointType::HexaHorizontal, {0, -1}, 1.0f, {0.5f, -0.86604f, 0.0f}},
      {PointType::HexaHorizontal, {3, 2}, 2.0f, {6.0f, 3.46416f, 0.0f}},
      {PointType::HexaHorizontal2, {0, 1}, 1.0f, {-0.5f, 0.86604f, 0.0f}},
      {PointType::HexaHorizontal2, {2, -3}, 1.0f, {1.5f, -2.59812f, 0.0f}},
      {PointType::HexaVertical, {1, 0}, 1.0f, {0.86604f, 0.5f, 0.0f}},
      {PointType::HexaVertical, {2, 1}, 1.0f, {1.73208f, 1.0f, 0.0f}},
      {PointType::HexaVertical2, {-1, 0}, 2.0f, {-1.73208f, -1.0f, 0.0f}},
      {PointType::Triangle, {2, 1}, 1.0f, {0.99f, 0.863f, 0.0f}},
      {PointType::Triangle, {-1, 2}, 2.0f, {-0.99f, 3.452f, 0.0f}},
  };
  for (const PosCase& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.kind) + " " + c.cell.ToString());
    EXPECT_TRUE(engine::test::Near(c.cell.GetPos(c.kind, c.distance), c.expected, 1e-6f));
    const Vector3 ground(c.expected.x, 0.0f, c.expected.y);
    EXPECT_TRUE(engine::test::Near(c.cell.GetPosXz(c.kind, c.distance), ground, 1e-6f));
    // Of the two distances passed here, the second, 9, affects only Square, where it spaces the
    // rows. The other kinds must give the same position as with the first distance alone.
    EXPECT_TRUE(engine::test::Near(
        c.cell.GetPos({c.kind, {c.distance, 9.0f}}),
        c.kind == PointType::Square ? Vector3(c.expected.x, c.cell.row * 9.0f, 0.0f) : c.expected, 1e-6f));
  }
}

TEST(Point, DefaultPositionsCentreTheDefaultBoard) {
  // The argument-free form subtracts 2 from both coordinates, which puts the middle cell (2, 2) of
  // a 5 by 5 board at the origin.
  EXPECT_TRUE(engine::test::Near(Point(0, 0).GetPos(), Vector3(-2.0f, -2.0f, 0.0f)));
  EXPECT_TRUE(engine::test::Near(Point(4, 4).GetPos(), Vector3(2.0f, 2.0f, 0.0f)));
  EXPECT_TRUE(engine::test::Near(Point(2, 2).GetPos(), Vector3::zero()));
  EXPECT_TRUE(engine::test::Near(Point(2, 2).GetDefaultPos(PointType::Square), Vector3::zero()));
  // The hexagonal default is not centred: (0, 1) lands where the plain layout at distance 1 puts
  // it.
  EXPECT_TRUE(engine::test::Near(Point(0, 1).GetDefaultPos(PointType::HexaHorizontal), Vector3(0.5f, 0.86604f, 0)));
  EXPECT_TRUE(engine::test::Near(Point(2, 1).GetPosTriangle(), Vector3(0.99f, 0.863f, 0.0f), 1e-6f));
  // Explicit column and row distances scale the cell without centring: 3 * 0.5 and 2 * 2.
  EXPECT_TRUE(engine::test::Near(Point(3, 2).GetPos(0.5f, 2.0f), Vector3(1.5f, 4.0f, 0.0f)));
}

TEST(Point, AnUnknownKindIsLoggedAndPlacedAtTheOrigin) {
  testkit::LogCapture log;
  const auto unknown = static_cast<PointType>(9);
  // Each of the three calls below logs one error with the numeric kind and still returns a usable
  // position.
  EXPECT_EQ(Point(3, 3).GetPos(unknown, 1.0f), Vector3::zero());
  EXPECT_EQ(Point(3, 3).GetPosXz(unknown, 1.0f), Vector3::zero());
  EXPECT_EQ(Point(3, 3).GetDefaultPos(unknown), Vector3::zero());
  EXPECT_EQ(log.Messages(engine::LogType::Error), std::vector<std::string>(3, "Not implement for this PointType : 9"));
}

TEST(Point, FramesConvertBothWaysForEveryKind) {
  const PointType kinds[] = {PointType::Square,   PointType::HexaHorizontal,  PointType::HexaVertical,
                             PointType::Triangle, PointType::HexaHorizontal2, PointType::HexaVertical2};
  // The origins mix even and odd coordinates and include negative ones. In C++ -3 % 2 is -1, so a
  // parity test against 1 would take a negative odd row for an even one.
  const Point origins[] = {{2, 2}, {3, 1}, {-1, -3}, {0, 4}};
  for (PointType kind : kinds) {
    for (const Point& origin : origins) {
      for (int col = -3; col <= 3; ++col) {
        for (int row = -3; row <= 3; ++row) {
          const Point world(origin.col + col, origin.row + row);
          // Converting to the origin's frame and back must return the same cell for all 49 cells
          // around each origin.
          EXPECT_EQ(origin.GetRelativeToWorld(origin.GetWorldToRelative(kind, world), kind), world);
        }
      }
    }
  }
  // An even row takes the odd-row table one column to the left.
  EXPECT_EQ(Point(2, 2).GetWorldToRelative(PointType::HexaHorizontal, Point(2, 3)), Point(1, 1));
  // For vertical hexagons the column's parity matters and the row shifts: the plain offset (1, 0)
  // from even column 2 becomes (1, 1).
  EXPECT_EQ(Point(2, 2).GetWorldToRelative(PointType::HexaVertical, Point(3, 2)), Point(1, 1));
  // The tables have no entry for these values, so the lookups throw instead of logging as GetPos
  // does.
  EXPECT_THROW(Point(0, 0).GetWorldToRelative(static_cast<PointType>(6), Point(1, 1)), std::out_of_range);
  EXPECT_THROW(Point(0, 0).GetRelativeToWorld(Point(1, 1), static_cast<PointType>(-1)), std::out_of_range);
  EXPECT_THROW(Point::OneStepAroundRelativePoints(static_cast<PointType>(6)), std::out_of_range);
}

struct MagnitudeCase {
  Point offset;
  PointType kind;
  int magnitude;
};

TEST(Point, MagnitudeOfAnOffsetPerKind) {
  // Hexagon offsets are counted in the frame of an odd row or column. For (-2, 3), three steps up
  // can drift left only to column -1, and one more step makes 4; (1, 1) is a direct neighbour and
  // (-1, 1) is not. Square adds absolute values, 3 + 2 = 5, and Triangle answers -1.
  const MagnitudeCase cases[] = {
      {{-1, 1}, PointType::HexaHorizontal, 2}, {{1, 1}, PointType::HexaHorizontal, 1},
      {{0, 2}, PointType::HexaHorizontal, 2},  {{3, 0}, PointType::HexaHorizontal2, 3},
      {{-2, 3}, PointType::HexaHorizontal, 4}, {{1, -1}, PointType::HexaVertical, 2},
      {{-1, 1}, PointType::HexaVertical2, 1},  {{-3, 2}, PointType::Square, 5},
      {{4, 4}, PointType::Triangle, -1},
  };
  for (const MagnitudeCase& c : cases) {
    SCOPED_TRACE(c.offset.ToString() + " " + engine::EnumName(c.kind));
    EXPECT_EQ(c.offset.Magnitude(c.kind), c.magnitude);
  }
  EXPECT_THROW(Point(1, 1).Magnitude(static_cast<PointType>(7)), std::out_of_range);
}

TEST(Point, EveryHexagonNeighbourIsOneStepAway) {
  // The two cells have an even and an odd row. Swapping their coordinates below gives the vertical
  // layout an even and an odd column.
  for (const Point& cell : {Point(2, 2), Point(2, 1)}) {
    for (const Point& neighbour : cell.GetHorizonalHexaAdjacents(5, 5)) {
      EXPECT_EQ(cell.StepDistance(neighbour, PointType::HexaHorizontal), 1) << neighbour.ToString();
    }
    for (const Point& neighbour : Point(cell.row, cell.col).GetVerticalHexaAdjacents(5, 5)) {
      EXPECT_EQ(Point(cell.row, cell.col).StepDistance(neighbour, PointType::HexaVertical), 1);
    }
  }
  // The cell diagonally past an even row's neighbours is two steps away.
  EXPECT_EQ(Point(2, 2).StepDistance(Point(3, 1), PointType::HexaHorizontal), 2);
}

TEST(Point, RangeAndTheListMeasures) {
  // For Square the range is the larger absolute coordinate. Some kinds answer -1 while others
  // throw as an unknown kind does, so a caller has to be ready for both.
  EXPECT_EQ(Point(-3, 2).Range(PointType::Square), 3);
  EXPECT_EQ(Point(-3, 2).Range(PointType::Triangle), -1);
  EXPECT_EQ(Point(-3, 2).Range(PointType::HexaHorizontal2), -1);
  EXPECT_EQ(Point(-3, 2).Range(PointType::HexaVertical2), -1);
  EXPECT_THROW(Point(1, 0).Range(PointType::HexaHorizontal), std::out_of_range);
  EXPECT_THROW(Point(1, 0).Range(PointType::HexaVertical), std::out_of_range);
  EXPECT_THROW(Point(1, 0).Range(static_cast<PointType>(6)), std::out_of_range);

  const Cells others{{4, 2}, {1, 1}, {2, 6}};
  // The step distances from (2, 2) are 2, 2 and 4, so the largest is 4. The ranges are 2, 1 and 4,
  // so the smallest is 1.
  EXPECT_EQ(Point(2, 2).MaxStepDistance(others, PointType::Square), 4);
  EXPECT_EQ(Point(2, 2).MaxStepDistance({}, PointType::Square), 0);
  EXPECT_EQ(Point(2, 2).MinRange(others, PointType::Square), 1);
  // With no cells to compare, the minimum is the largest int, which any real range undercuts.
  EXPECT_EQ(Point(2, 2).MinRange({}, PointType::Square), 2147483647);
  // An exception from Range passes through the list measure.
  EXPECT_THROW(Point(2, 2).MinRange(others, PointType::HexaVertical), std::out_of_range);
}

TEST(Point, DirectionsOfSteps) {
  const Point from(3, 3);
  EXPECT_EQ(Point::GetDirection(from, Point(3, 4)), tovan::PointDirection::Top);
  EXPECT_EQ(Point::GetDirection(from, Point(4, 3)), tovan::PointDirection::Right);
  EXPECT_EQ(Point::GetDirection(from, Point(3, 2)), tovan::PointDirection::Bottom);
  EXPECT_EQ(Point::GetDirection(from, Point(2, 3)), tovan::PointDirection::Left);
  // A diagonal step has no direction, and neither has a missing target cell.
  EXPECT_EQ(Point::GetDirection(from, Point(4, 4)), tovan::PointDirection::None);
  EXPECT_EQ(Point::GetDirection(from, std::nullopt), tovan::PointDirection::None);

  // The side mask has the vertical bits the other way round.
  EXPECT_EQ(from.SubAsBitmask(Point(4, 3)), 2);
  EXPECT_EQ(from.SubAsBitmask(Point(2, 3)), 8);
  EXPECT_EQ(from.SubAsBitmask(Point(3, 4)), 4);
  EXPECT_EQ(from.SubAsBitmask(Point(3, 2)), 1);
  // Two columns away is not a shared side, so no bit is set.
  EXPECT_EQ(from.SubAsBitmask(Point(5, 3)), 0);

  // The index counts left, top, right, bottom from 0, and an offset that is not a single straight
  // step gives -1.
  EXPECT_EQ(Point(-1, 0).ToFourDirectionIndex(), 0);
  EXPECT_EQ(Point(0, 1).ToFourDirectionIndex(), 1);
  EXPECT_EQ(Point(1, 0).ToFourDirectionIndex(), 2);
  EXPECT_EQ(Point(0, -1).ToFourDirectionIndex(), 3);
  EXPECT_EQ(Point(1, 1).ToFourDirectionIndex(), -1);
}

TEST(Point, WorldToDirectionPointRoundsHalvesToEven) {
  using engine::Vector2;
  EXPECT_EQ(Point::WorldToDirectionPoint({2.5f, -1.5f}, {0.0f, 0.0f}, 1.0f), Point(2, -2));
  EXPECT_EQ(Point::WorldToDirectionPoint({3.5f, 0.5f}, {0.0f, 0.0f}, 1.0f), Point(4, 0));
  // The difference from the second point is divided by the clamp before rounding: 1.25 / 0.5 = 2.5
  // gives 2, and (2 - 1) / 0.5 gives 2.
  EXPECT_EQ(Point::WorldToDirectionPoint({1.25f, 2.0f}, {0.0f, 1.0f}, 0.5f), Point(2, 2));
  // Zero over zero is NaN, which has to come out as 0.
  EXPECT_EQ(Point::WorldToDirectionPoint({1.0f, 1.0f}, {1.0f, 1.0f}, 0.0f), Point(0, 0));
  // A difference over a zero clamp saturates rather than overflowing.
  EXPECT_EQ(Point::WorldToDirectionPoint({1.0f, -1.0f}, {0.0f, 0.0f}, 0.0f),
            Point(std::numeric_limits<int>::max(), std::numeric_limits<int>::min()));
}

struct AdjacentCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  Cells (*list)(const Point&);
  Point cell;
  Cells expected;
};

TEST(Point, NeighbourListsInTheirOrders) {
  // Cells off the 5 by 5 board are dropped without reordering the rest: at (4, 1) the three
  // candidates in column 5 vanish. Odd rows have their diagonal neighbours in the same and the
  // next column, even rows in the same and the previous one. Vertical hexagons follow this rule
  // with column and row swapped, and so does the triangle case.
  const AdjacentCase cases[] = {
      {"horizontal, odd row at the right edge",
       [](const Point& p) { return p.GetHorizonalHexaAdjacents(5, 5); },
       {4, 1},
       {{3, 1}, {4, 0}, {4, 2}}},
      {"horizontal, even row at the left edge",
       [](const Point& p) { return p.GetHorizonalHexaAdjacents(5, 5); },
       {0, 2},
       {{1, 2}, {0, 1}, {0, 3}}},
      {"horizontal, inner odd row",
       [](const Point& p) { return p.GetHorizonalHexaAdjacents(5, 5); },
       {2, 1},
       {{1, 1}, {3, 1}, {2, 0}, {2, 2}, {3, 0}, {3, 2}}},
      {"horizontal, inner even row",
       [](const Point& p) { return p.GetHorizonalHexaAdjacents(5, 5); },
       {2, 2},
       {{1, 2}, {3, 2}, {2, 1}, {2, 3}, {1, 1}, {1, 3}}},
      {"vertical, inner even column",
       [](const Point& p) { return p.GetVerticalHexaAdjacents(5, 5); },
       {2, 2},
       {{2, 1}, {2, 3}, {1, 1}, {3, 1}, {1, 2}, {3, 2}}},
      {"vertical, inner odd column",
       [](const Point& p) { return p.GetVerticalHexaAdjacents(5, 5); },
       {1, 2},
       {{1, 1}, {1, 3}, {0, 3}, {2, 3}, {0, 2}, {2, 2}}},
      {"vertical, top-right corner",
       [](const Point& p) { return p.GetVerticalHexaAdjacents(5, 5); },
       {4, 4},
       {{4, 3}, {3, 3}, {3, 4}}},
      {"triangle, inner odd column",
       [](const Point& p) { return p.GetTriangleAdjacents(5, 5); },
       {3, 2},
       {{3, 1}, {3, 3}, {2, 3}, {4, 3}, {2, 2}, {4, 2}}},
  };
  for (const AdjacentCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.list(c.cell), c.expected);
  }
}

TEST(Point, MapNeighbourListsTestOnlyCandidatesOnTheMap) {
  Array2D<int> map(3, 3);
  for (int col = 0; col < 3; ++col) {
    // Each value spells its own cell, so 21 is column 2, row 1, and the list of tested values
    // shows which cells were read.
    for (int row = 0; row < 3; ++row) map(col, row) = col * 10 + row;
  }
  std::vector<int> tested;
  // Records each value before judging it, so a refused cell still appears among the tested ones.
  auto test = [&tested](const int& value) {
    tested.push_back(value);
    return value != 21;
  };
  // A cell in the last column: no candidate lies beyond the map, so no value outside it is read.
  EXPECT_EQ(Point(2, 1).GetVerticalHexaAdjacents(map, test), (Cells{{2, 0}, {2, 2}, {1, 0}, {1, 1}}));
  EXPECT_EQ(tested, (std::vector<int>{20, 22, 10, 11}));
  tested.clear();
  // The cell below holds 21 and is refused, but it is still tested first; the other two pass.
  EXPECT_EQ(Point(2, 2).GetTriangleAdjacents(map, test), (Cells{{1, 1}, {1, 2}}));
  EXPECT_EQ(tested, (std::vector<int>{21, 11, 12}));
  tested.clear();
  EXPECT_EQ(Point(1, 1).GetHorizonalHexaAdjacents(map, test), (Cells{{0, 1}, {1, 0}, {1, 2}, {2, 0}, {2, 2}}));
  // Without a test the map supplies only its size.
  EXPECT_EQ(Point(1, 1).GetHorizonalHexaAdjacents(map), Point(1, 1).GetHorizonalHexaAdjacents(3, 3));
}

TEST(Point, AroundWalksFollowTheOffsetTablesOfTheKind) {
  // The two calls list the same four cells in different orders: right, bottom, left, top here, and
  // left, right, bottom, top for GetAdjacents. Code that takes the first match depends on this.
  EXPECT_EQ(Point(1, 1).GetAroundPoints(3).ToList(), (Cells{{2, 1}, {1, 0}, {0, 1}, {1, 2}}));
  EXPECT_EQ(Point(1, 1).GetAdjacents(3).ToList(), (Cells{{0, 1}, {2, 1}, {1, 0}, {1, 2}}));
  EXPECT_EQ(Point(0, 2).GetAdjacents(2, 3).ToList(), (Cells{{1, 2}, {0, 1}}));

  // A hexagonal walk lists the same cells as the neighbour list, in its table order, and never two rows away.
  struct WalkCase {
    PointType kind;
    Point cell;
    Cells walk;
    Cells list;
  };
  const WalkCase cases[] = {
      {PointType::HexaVertical,
       {2, 2},
       {{3, 1}, {1, 2}, {2, 1}, {1, 1}, {2, 3}, {3, 2}},
       Point(2, 2).GetVerticalHexaAdjacents(5, 5)},
      {PointType::HexaVertical,
       {1, 2},
       {{2, 2}, {0, 3}, {1, 1}, {0, 2}, {1, 3}, {2, 3}},
       Point(1, 2).GetVerticalHexaAdjacents(5, 5)},
      {PointType::HexaHorizontal,
       {2, 1},
       {{3, 1}, {3, 0}, {2, 0}, {1, 1}, {2, 2}, {3, 2}},
       Point(2, 1).GetHorizonalHexaAdjacents(5, 5)},
      {PointType::HexaHorizontal,
       {2, 2},
       {{3, 2}, {2, 1}, {1, 1}, {1, 2}, {1, 3}, {2, 3}},
       Point(2, 2).GetHorizonalHexaAdjacents(5, 5)},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.kind) + " " + c.cell.ToString());
    const Cells walked = c.cell.GetAroundPoints(5, 5, c.kind).ToList();
    EXPECT_EQ(walked, c.walk);
    // The walk and the list differ in order, so both are sorted before they are compared.
    EXPECT_EQ(Sorted(walked), Sorted(c.list));
    for (const Point& cell : walked) EXPECT_LE(std::abs(cell.row - c.cell.row), 1);
  }
}

TEST(Point, EightNeighbourWalk) {
  // Two sizes without a kind give all eight neighbours, while the single-size call above gives
  // four. The side cells are not listed first as a group: left is followed by lower left, then
  // right by lower right.
  const Cells inner = Point(1, 1).GetAroundPoints(3, 3).ToList();
  EXPECT_EQ(inner, (Cells{{0, 1}, {0, 0}, {2, 1}, {2, 0}, {1, 0}, {1, 2}, {2, 2}, {0, 2}}));
  EXPECT_EQ(Point(0, 0).GetAroundPoints(3, 3).ToList(), (Cells{{1, 0}, {0, 1}, {1, 1}}));
  EXPECT_EQ(Point(2, 2).GetAroundPoints(3, 3).ToList(), (Cells{{1, 2}, {1, 1}, {2, 1}}));
}

TEST(Point, MapWalksReadTheirMapsAsTheyAreEnumerated) {
  Array2D<int> map(3, 3);
  Array2D<bool> ignore(3, 3);
  // The walk sees marks made later, so it refers to the map rather than holding a snapshot, and
  // the map has to outlive it.
  const auto walk = Point(1, 1).GetAdjacents(map, ignore);
  ignore(0, 1) = true;  // marked after the walk was made, before it is enumerated
  EXPECT_EQ(walk.ToList(), (Cells{{2, 1}, {1, 0}, {1, 2}}));
  ignore(1, 0) = true;
  EXPECT_EQ(walk.ToList(), (Cells{{2, 1}, {1, 2}}));  // a second enumeration starts over

  map(2, 1) = 5;
  map(1, 2) = 5;
  EXPECT_EQ(Point(1, 1).GetAdjacents(map, [](const int& v) { return v == 5; }).ToList(), (Cells{{2, 1}, {1, 2}}));
  // The cells above and to the right now hold 5, so testing for 0 leaves the bottom and left ones,
  // in the order of the kind's table.
  EXPECT_EQ(Point(1, 1)
                .GetAroundPoints(
                    map, [](const int& v) { return v == 0; }, PointType::Square)
                .ToList(),
            (Cells{{1, 0}, {0, 1}}));
  // The marks on (0, 1) and (1, 0) from earlier are still set, which leaves the right and top
  // cells.
  EXPECT_EQ(Point(1, 1).GetAroundPoints(map, ignore, PointType::Square).ToList(), (Cells{{2, 1}, {1, 2}}));
  // Here the ignore map also supplies the board size.
  EXPECT_EQ(Point(1, 1).GetAroundPoints(ignore, PointType::Square).ToList(), (Cells{{2, 1}, {1, 2}}));
  EXPECT_EQ(Point(1, 1).GetAroundPoints(map, PointType::Square).ToList(), Point(1, 1).GetAroundPoints(3).ToList());

  // An ignore map smaller than the board marks nothing beyond itself.
  const Array2D<bool> small(1, 1, true);
  // The small map covers just cell (0, 0). None of the four neighbours lies in it, so each counts
  // as unmarked and no read goes outside the map.
  EXPECT_EQ(Point(1, 1).GetAdjacents(map, small).ToList(), Point(1, 1).GetAdjacents(3).ToList());
  // An unknown kind is refused when the walk starts.
  const auto unknown = Point(1, 1).GetAroundPoints(3, 3, static_cast<PointType>(8));
  // Making the walk above did not throw; the kind is looked up only when ToList enumerates it.
  EXPECT_THROW(unknown.ToList(), std::out_of_range);
}

TEST(Point, IsoscelesHexagonMap) {
  // A unit of n gives a board of 2n - 1 columns and rows, here 3 by 3.
  const Array2D<bool> two = Point::CreateIsoscelesHexangonMap(2);
  ASSERT_EQ(two.cols(), 3);
  ASSERT_EQ(two.rows(), 3);
  Cells filled;
  for (int col = 0; col < 3; ++col) {
    for (int row = 0; row < 3; ++row) {
      if (two(col, row)) filled.emplace_back(col, row);
    }
  }
  // The centre and its six neighbours are filled. Row 1 is odd, so its neighbours lean right, and
  // the corners (0, 0) and (0, 2) stay empty.
  EXPECT_EQ(Sorted(filled), Sorted({{1, 1}, {0, 1}, {2, 1}, {1, 0}, {1, 2}, {2, 0}, {2, 2}}));

  EXPECT_EQ(Point::CreateIsoscelesHexangonMap(1), Array2D<bool>(1, 1, true));

  // Unit 3: the 19 cells within two hexagon steps of the centre.
  const Array2D<bool> three = Point::CreateIsoscelesHexangonMap(3);
  // The total is the centre plus rings of 6 and 12 cells. Comparing each cell with StepDistance
  // ties the map's shape to the distance measure.
  int count = 0;
  for (int col = 0; col < 5; ++col) {
    for (int row = 0; row < 5; ++row) {
      const bool near = Point(2, 2).StepDistance(Point(col, row), PointType::HexaHorizontal) <= 2;
      EXPECT_EQ(three(col, row), near) << col << "/" << row;
      count += three(col, row) ? 1 : 0;
    }
  }
  EXPECT_EQ(count, 19);

  testkit::LogCapture log;
  // A unit of 0 gives an empty map and exactly one logged error, not an exception.
  EXPECT_TRUE(Point::CreateIsoscelesHexangonMap(0).empty());
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

}  // namespace
