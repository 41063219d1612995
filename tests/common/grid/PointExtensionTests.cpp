/*
 * Checks the cell arithmetic of the board: directions, distances, flat indices, side masks,
 * rotations and the path a mover takes through a tile. Columns grow to the right and rows grow
 * toward the top, and the expected directions and turns follow from that. GetDirectionMove turns a
 * tile and its neighbours into a PointDirectionMove, whose GetPos is then walked from 0 to 1. Bad
 * input is answered in different ways, by an exception, by a logged error with a fallback value or
 * by an empty result, and the tests fix which one applies where. A LogCapture is set up where
 * messages, or their absence, matter.
 */
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

#include "common/grid/PointExtension.h"
#include "common/grid/PointGetPosition.h"
#include "tests/common/grid/GridTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Vector3;
using testkit::Cells;
using tovan::Point;
using tovan::PointDirection;
using tovan::PointDirectionBase;
using tovan::PointDirectionMove;
using tovan::PointType;
namespace PE = tovan::PointExtension;

TEST(PointExtension, BaseDirectionsAndReverses) {
  EXPECT_EQ(PE::ToBaseDirection(PointDirection::Top), PointDirectionBase::Top);
  EXPECT_EQ(PE::ToBaseDirection(PointDirection::Bottom), PointDirectionBase::Bottom);
  EXPECT_EQ(PE::ToBaseDirection(PointDirection::Left), PointDirectionBase::Left);
  EXPECT_EQ(PE::ToBaseDirection(PointDirection::Vertical), PointDirectionBase::Right);
  EXPECT_EQ(PE::ToBaseDirection(PointDirection::TopRight), PointDirectionBase::Undefined);
  EXPECT_THROW(PE::ToBaseDirection(PointDirection::TopLeft), std::out_of_range);

  EXPECT_EQ(PE::Reverse(PointDirectionBase::Top), PointDirectionBase::Bottom);
  EXPECT_EQ(PE::Reverse(PointDirectionBase::Right), PointDirectionBase::Left);
  EXPECT_EQ(PE::Reverse(PointDirectionBase::Left), PointDirectionBase::Right);
  EXPECT_THROW(PE::Reverse(PointDirectionBase::Undefined), std::out_of_range);

  // Each pair is checked both ways, so reversing twice leads back to the start. The straight
  // lines, None and all four sides are their own reverse.
  const std::pair<PointDirection, PointDirection> opposites[] = {
      {PointDirection::Top, PointDirection::Bottom},
      {PointDirection::Right, PointDirection::Left},
      {PointDirection::TopRight, PointDirection::BottomLeft},
      {PointDirection::BottomRight, PointDirection::TopLeft},
      {PointDirection::None, PointDirection::None},
      {PointDirection::Vertical, PointDirection::Vertical},
      {PointDirection::Horizontal, PointDirection::Horizontal},
      {PointDirection::All4Direction, PointDirection::All4Direction}};
  for (const auto& [direction, reverse] : opposites) {
    EXPECT_EQ(PE::Reverse(direction), reverse);
    EXPECT_EQ(PE::Reverse(reverse), direction);
  }
  // Numbers without a named reverse have to throw. 7, 11, 13 and 14 have three of the four low
  // bits set; 16 and 255 lie outside those four bits.
  for (int undefined : {7, 11, 13, 14, 16, 255}) {
    EXPECT_THROW(PE::Reverse(static_cast<PointDirection>(undefined)), std::out_of_range) << undefined;
  }
}

TEST(PointExtension, OppositeAndSameLine) {
  // Two directions share a line when they are equal or when one is the reverse of the other.
  EXPECT_TRUE(PE::IsSameLine(PointDirection::Top, PointDirection::Top));
  EXPECT_TRUE(PE::IsSameLine(PointDirection::Left, PointDirection::Right));
  EXPECT_FALSE(PE::IsSameLine(PointDirection::Top, PointDirection::Right));
  EXPECT_TRUE(PE::IsOpposite(PointDirection::Vertical, PointDirection::None));
  EXPECT_TRUE(PE::IsOpposite(PointDirection::Bottom, PointDirection::Top));
  EXPECT_FALSE(PE::IsOpposite(PointDirection::Top, PointDirection::Top));
}

TEST(PointExtension, DirectionsOfOffsets) {
  testkit::LogCapture log;
  // Column +1 is right and row -1 is bottom.
  EXPECT_EQ(PE::ToPointDirection({1, -1}), PointDirection::BottomRight);
  EXPECT_EQ(PE::ToPointDirection({-1, 1}), PointDirection::TopLeft);
  EXPECT_EQ(PE::ToPointDirection({0, 0}), PointDirection::None);
  // A zero offset is a valid input and stays silent. The offset (2, 0) below also gives None, but
  // with an error, so None alone does not tell a caller which of the two happened.
  EXPECT_TRUE(log.entries().empty());
  EXPECT_EQ(PE::ToPointDirection({2, 0}), PointDirection::None);
  EXPECT_EQ(log.Messages(engine::LogType::Error), std::vector<std::string>{"Undefined Direction"});

  EXPECT_EQ(PE::PointInDirection({3, 3}, PointDirection::Left), Point(2, 3));
  EXPECT_EQ(PE::PointInDirection({3, 3}, PointDirection::Top), Point(3, 4));
  // Just the four sides lead to a neighbour here; a corner direction gives an empty result and a
  // log entry, so the result has to be tested before use.
  EXPECT_EQ(PE::PointInDirection({3, 3}, PointDirection::TopRight), std::nullopt);
  EXPECT_EQ(log.Count("direction it not valid"), 1);
}

TEST(PointExtension, CellHelpers) {
  // The length adds column and row steps between successive cells: 3 from (0, 0) to (2, 1), then 2
  // down to (2, -1). A single cell has length 0.
  EXPECT_EQ(PE::GetLength(Cells{{0, 0}, {2, 1}, {2, -1}}), 5);
  EXPECT_EQ(PE::GetLength(Cells{{4, 4}}), 0);
  // With a single size the board is square and valid coordinates run from 0 to 2.
  EXPECT_TRUE(PE::OutOfRange(Point(3, 0), 3));
  EXPECT_FALSE(PE::OutOfRange(Point(2, 2), 3));
  // The array has 3 columns and 2 rows, so row 2 is already outside.
  EXPECT_TRUE(PE::OutOfRange(Point(0, 2), tovan::Array2D<int>(3, 2)));
  // The comparison is by cell; the value 6 carried by the parameter plays no part.
  EXPECT_TRUE(PE::ContainsPoint(std::vector<tovan::PointParameter>{{1, 1, 5}, {2, 2, 6}}, Point(2, 2)));
  EXPECT_FALSE(PE::ContainsPoint(Cells{{1, 1}}, Point(1, 2)));

  const std::pair<Point, bool> parity[] = {{{0, 0}, true},  {{1, 1}, true},  {{1, 0}, false}, {{-1, 1}, false},
                                           {{-2, 0}, true}, {{3, 2}, false}, {{2, -2}, true}};
  for (const auto& [cell, even] : parity) EXPECT_EQ(PE::IsEven(cell), even) << cell.ToString();
  // A missing cell counts as even.
  EXPECT_TRUE(PE::IsEven(std::nullopt));

  // The distance from (-2, -2) to (1, 2) is 5. The last argument multiplies it, so it is a time
  // per unit of distance and not a speed.
  EXPECT_FLOAT_EQ(PE::GetDuration({0, 0}, {1.0f, 2.0f}, 0.5f), 2.5f);  // (0,0) stands at (-2, -2)
  EXPECT_FLOAT_EQ(PE::GetDuration({2, 2}, {0.0f, 0.0f}, 3.0f), 0.0f);

  const tovan::PointMove move = PE::ToPointMove({4, 5}, tovan::PointMoveType::Normal, Point(1, 1), 0.25f);
  EXPECT_EQ(move.To, Point(4, 5));
  EXPECT_EQ(move.From, Point(1, 1));
  EXPECT_EQ(move.MoveType, tovan::PointMoveType::Normal);
  EXPECT_FLOAT_EQ(move.Delay, 0.25f);
  // Without a starting cell From stays empty; it does not default to the target.
  EXPECT_EQ(PE::ToPointMove({4, 5}, tovan::PointMoveType::Instant).From, std::nullopt);
  EXPECT_EQ(PE::ToPointParameter({1, 2}, 3, 4).Vec2(), engine::Vector2Int(3, 4));
  EXPECT_TRUE(PE::ToPointBoolean({1, 2}, true).value);
  EXPECT_EQ(PE::ToValuesPoint({1, 2}, {7, 8}).values, (std::vector<int>{7, 8}));
}

TEST(PointExtension, ClosestPointWithinARadius) {
  const std::vector<std::pair<Point, Vector3>> entries{
      {{0, 0}, {3.0f, 0.0f, 0.0f}}, {{1, 0}, {0.0f, 2.0f, 0.0f}}, {{2, 0}, {0.0f, -2.0f, 0.0f}}};
  // The second and third entries are both 2 away from the origin. Replacing the best only on a
  // strictly smaller distance makes the result depend on list order in a defined way.
  EXPECT_EQ(PE::ClosestPoint(entries, Vector3::zero(), 10.0f), Point(1, 0));  // ties keep the earlier entry
  EXPECT_EQ(PE::ClosestPoint(entries, Vector3::zero(), 2.0f), std::nullopt);  // strictly below the radius
  // The first entry is 0.5 away and is the only one within the radius of 1.
  EXPECT_EQ(PE::ClosestPoint(entries, {3.0f, 0.5f, 0.0f}, 1.0f), Point(0, 0));
}

TEST(PointExtension, BitHelpersTakeTheIndexModulo32) {
  EXPECT_TRUE(PE::GetBit(std::uint8_t{0x80}, 7));
  // The index wraps at 32 and not at the width of the byte, so 8 asks for a bit above the byte and
  // finds it clear, while 33 below means bit 1.
  EXPECT_FALSE(PE::GetBit(std::uint8_t{0xFF}, 8));
  EXPECT_TRUE(PE::GetBit(std::uint8_t{0x02}, 33));
  EXPECT_EQ(PE::GetBitAsInt(std::uint8_t{0x04}, 2), 1);
  EXPECT_EQ(PE::GetBitAsInt(std::uint8_t{0x04}, 1), 0);
  EXPECT_TRUE(PE::GetBit(std::numeric_limits<int>::min(), 31));
  // Bit 31 is the sign bit, so setting it on 0 gives the smallest int, and clearing it on -1 gives
  // the largest.
  EXPECT_EQ(PE::Union(0, 31), std::numeric_limits<int>::min());
  EXPECT_EQ(PE::Union(5, 1), 7);
  EXPECT_EQ(PE::Remove(7, 33), 5);
  EXPECT_EQ(PE::Remove(-1, 31), std::numeric_limits<int>::max());
}

TEST(PointExtension, IndicesOfFlatLayouts) {
  // The index is col + row * width: 1 + 2 * 3 = 7.
  EXPECT_EQ(PE::ToIndex({1, 2}, 3), 7);
  EXPECT_EQ(PE::ToPoint(7, 3), Point(1, 2));
  // The conversion has to be reversible for negative indices too, so the loop starts below 0.
  for (int index = -7; index < 12; ++index) EXPECT_EQ(PE::ToIndex(PE::ToPoint(index, 3), 3), index) << index;
  // The row is rounded down, which keeps the column within 0..2. Division that truncates would
  // give column -1 in row 0.
  EXPECT_EQ(PE::ToPoint(-1, 3), Point(2, -1));
  // Exact for indices a float cannot hold.
  EXPECT_EQ(PE::ToPoint(16777217, 2), Point(1, 8388608));

  // A layer holds 2 * 3 = 6 cells, so 13 is two full layers and one more cell: layer 2, cell (1,
  // 0). The layer is returned in value.
  const tovan::PointParameter layered = PE::ToPoint3(13, 2, 3);
  EXPECT_EQ(layered, Point(1, 0));
  EXPECT_EQ(layered.value, 2);
  // 11 is one full layer plus 5, and 5 is column 1 of row 2. The comparison covers the cell but
  // not the layer.
  EXPECT_EQ(PE::ToPoint3(11, engine::Vector2Int(2, 3)), Point(1, 2));

  testkit::LogCapture log;
  // A width of 0 cannot be divided by; each of the two calls logs an error and returns zeros.
  EXPECT_EQ(PE::ToPoint(5, 0), Point(0, 0));
  EXPECT_EQ(PE::ToPoint3(5, 0, 3).value, 0);
  EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

// One row of the turn table: the mask, the number of quarter turns and the mask expected
// afterwards.
struct MaskTurn {
  int mask;
  int angle;
  int turned;
};

TEST(PointExtension, RotateBitmaskTurnsTheSides) {
  // One turn moves each side bit down a place and brings the lowest back as 8, so 1 becomes 8 and
  // 2 becomes 1. Three turns move the bits up a place: 3 becomes 6. Angles 0, 4 and 7 return the
  // mask untouched, even 300 or -5. A real turn keeps only the four low bits, so 16 becomes 0 and
  // 255 becomes 15.
  const MaskTurn cases[] = {
      {1, 1, 8}, {2, 1, 1},     {4, 1, 2},     {8, 1, 4},   {3, 3, 6},  {1, 2, 4},    {10, 2, 10},
      {9, 3, 3}, {300, 0, 300}, {300, 4, 300}, {-5, 7, -5}, {16, 1, 0}, {255, 2, 15},
  };
  for (const MaskTurn& c : cases) {
    EXPECT_EQ(PE::RotateBitmask(c.mask, c.angle), c.turned) << c.mask << " by " << c.angle;
  }
  // For each of the 16 side masks, one turn followed by three is a full circle, and two single
  // turns equal one double turn.
  for (int mask = 0; mask < 16; ++mask) {
    EXPECT_EQ(PE::RotateBitmask(PE::RotateBitmask(mask, 1), 3), mask);
    EXPECT_EQ(PE::RotateBitmask(PE::RotateBitmask(mask, 1), 1), PE::RotateBitmask(mask, 2));
  }
  // A real turn accepts masks that fit in a byte; 256 and -1 do not and throw. The table above
  // shows that 300 passes when no turn is made.
  EXPECT_THROW(PE::RotateBitmask(256, 1), std::overflow_error);
  EXPECT_THROW(PE::RotateBitmask(-1, 3), std::overflow_error);
}

TEST(PointExtension, RotationsOfCellsAndIndices) {
  // On a 3 by 3 board one turn takes (col, row) to (row, 2 - col). Index 1 is the cell (1, 0),
  // which goes to (0, 1), index 3.
  EXPECT_EQ(PE::RotateIndex(1, 1, 3), 3);
  EXPECT_EQ(PE::RotateIndex(1, 2, 3), 7);
  EXPECT_EQ(PE::RotateIndex(1, 3, 3), 5);
  EXPECT_EQ(PE::RotateIndex(1, 0, 3), 1);
  EXPECT_EQ(PE::RotatePoint({0, 2}, 1, 3), Point(2, 2));
  // Five turns leave the cell where it is: here the count is not reduced modulo 4, unlike in
  // Rotate90 below.
  EXPECT_EQ(PE::RotatePoint({0, 2}, 5, 3), Point(0, 2));

  // The turn is about the origin, (col, row) to (row, -col). A count of 5 acts like 1, but -1
  // changes nothing, so a turn the other way has to be asked for as 3.
  const std::pair<int, Point> turns[] = {{1, {1, 0}}, {5, {1, 0}},  {-1, {0, 1}},
                                         {0, {0, 1}}, {2, {0, -1}}, {3, {-1, 0}}};
  for (const auto& [n, expected] : turns) {
    // Rotate90 changes its argument in place, so each case starts from a new cell.
    Point cell(0, 1);
    PE::Rotate90(cell, n);
    EXPECT_EQ(cell, expected) << n;
  }
  // The turn takes (x, z) to (z, -x) and sets the height to 0. The height 5 is lost even with zero
  // turns, as the next check shows.
  EXPECT_TRUE(engine::test::Near(PE::Rotate90Xz({1.0f, 5.0f, 2.0f}, 1), Vector3(2.0f, 0.0f, -1.0f)));
  EXPECT_TRUE(engine::test::Near(PE::Rotate90Xz({1.0f, 5.0f, 2.0f}, 0), Vector3(1.0f, 0.0f, 2.0f)));
  // Six turns count as two, which negates x and z.
  EXPECT_TRUE(engine::test::Near(PE::Rotate90Xz({1.0f, 5.0f, 2.0f}, 6), Vector3(-1.0f, 0.0f, -2.0f)));
}

// A pair of neighbours, either of which may be absent, with the direction and the travel sense
// expected from them.
struct MoveCase {
  std::optional<Point> previous;
  std::optional<Point> next;
  PointDirection direction;
  bool reversed;
};

TEST(PointExtension, GetDirectionMoveFromThePairOfNeighbours) {
  const Point tile(2, 2);
  const Point top(2, 3), right(3, 2), bottom(2, 1), left(1, 2);
  // Swapping previous and next keeps the direction and flips only the reverse flag. With one
  // neighbour the direction is the side it lies on: a lone next cell means moving out, not
  // reversed, and a lone previous cell means moving in, reversed.
  const MoveCase cases[] = {
      {top, right, PointDirection::TopRight, false},       {right, top, PointDirection::TopRight, true},
      {bottom, right, PointDirection::BottomRight, false}, {right, bottom, PointDirection::BottomRight, true},
      {top, left, PointDirection::TopLeft, false},         {left, top, PointDirection::TopLeft, true},
      {bottom, left, PointDirection::BottomLeft, false},   {left, bottom, PointDirection::BottomLeft, true},
      {left, right, PointDirection::Horizontal, false},    {right, left, PointDirection::Horizontal, true},
      {bottom, top, PointDirection::Vertical, false},      {top, bottom, PointDirection::Vertical, true},
      {std::nullopt, top, PointDirection::Top, false},     {left, std::nullopt, PointDirection::Left, true},
  };
  testkit::LogCapture log;
  for (const MoveCase& c : cases) {
    const PointDirectionMove move = PE::GetDirectionMove(tile, c.previous, c.next, -0.1f);
    EXPECT_EQ(move.GetDirection(), c.direction) << engine::EnumName(c.direction);
    EXPECT_EQ(move.GetReverse(), c.reversed) << engine::EnumName(c.direction);
    EXPECT_EQ(move.Point, tile);
  }
  EXPECT_TRUE(log.entries().empty());

  EXPECT_EQ(PE::GetDirectionMove(tile, std::nullopt, std::nullopt).GetDirection(), PointDirection::None);
  // The same cell on both sides describes no passage, so it is treated like having no neighbour at
  // all: None and an error.
  EXPECT_EQ(PE::GetDirectionMove(tile, top, top).GetDirection(), PointDirection::None);
  EXPECT_EQ(log.Messages(engine::LogType::Error), std::vector<std::string>(2, "Invalid input"));
  // The two errors just checked are dropped so that the last check sees only its own message.
  log.Clear();
  // A previous cell two steps away counts as absent.
  const PointDirectionMove far = PE::GetDirectionMove(tile, Point(0, 2), right);
  // What remains is the next cell on the right, so the result is the same as for a tile where a
  // path begins.
  EXPECT_EQ(far.GetDirection(), PointDirection::Right);
  EXPECT_FALSE(far.GetReverse());
  EXPECT_EQ(log.Messages(engine::LogType::Error), std::vector<std::string>{"Undefined Direction"});
}

TEST(PointDirectionMove, PathsThroughTheTile) {
  // The tile at (2,2) is centred on the origin of the default board; its edges are half a cell away.
  const Point tile(2, 2);
  const PointDirectionMove across(tile, PointDirection::Horizontal);
  // The path runs from the left edge at 0 to the right edge at 1, so one half is the centre of the
  // tile.
  EXPECT_TRUE(engine::test::Near(across.GetPos(0.5f), Vector3::zero()));
  EXPECT_TRUE(engine::test::Near(across.GetPos(0.0f), Vector3(-0.5f, 0.0f, 0.0f)));
  // Progress beyond 1 is held at the end of the path; the mover stops at the edge.
  EXPECT_TRUE(engine::test::Near(across.GetPos(2.0f), Vector3(0.5f, 0.0f, 0.0f)));

  const PointDirectionMove corner(tile, PointDirection::TopRight);
  // The corner starts at the top edge and ends at the right edge, matching the unreversed
  // top-to-right case of GetDirectionMove.
  EXPECT_TRUE(engine::test::Near(corner.GetPos(0.0f), Vector3(0.0f, 0.5f, 0.0f)));
  EXPECT_TRUE(engine::test::Near(corner.GetPos(1.0f), Vector3(0.5f, 0.0f, 0.0f)));
  // Halfway round the corner: 0.25 of each end plus half the control point (-0.05, -0.05).
  EXPECT_TRUE(engine::test::Near(corner.GetPos(0.5f), Vector3(0.1f, 0.1f, 0.0f)));

  const PointDirectionMove entering = PE::GetDirectionMove(tile, Point(1, 2), std::nullopt);
  // Coming from the left with no next cell, the mover goes from the edge to the centre and stops
  // there. The direction is Left, and the reverse flag makes the path run inward.
  EXPECT_TRUE(engine::test::Near(entering.GetPos(0.0f), Vector3(-0.5f, 0.0f, 0.0f)));
  EXPECT_TRUE(engine::test::Near(entering.GetPos(1.0f), Vector3::zero()));
  const PointDirectionMove leaving = PE::GetDirectionMove(tile, std::nullopt, Point(2, 3));
  // With no previous cell the path begins at the centre and ends at the edge it leaves by.
  EXPECT_TRUE(engine::test::Near(leaving.GetPos(0.0f), Vector3::zero()));
  EXPECT_TRUE(engine::test::Near(leaving.GetPos(1.0f), Vector3(0.0f, 0.5f, 0.0f)));

  // Numbers that describe no path give the zero vector at any progress. For this tile that is also
  // its centre.
  for (int none : {0, 7, 11, 13, 15, 200}) {
    EXPECT_EQ(PointDirectionMove(tile, static_cast<PointDirection>(none)).GetPos(0.3f), Vector3::zero()) << none;
  }
  // This curve clamps its progress, so -1 gives the start point.
  EXPECT_TRUE(engine::test::Near(PointDirectionMove::Bezier({0, 0}, {1, 2}, {2, 0}, -1.0f), engine::Vector2(0, 0)));
  EXPECT_TRUE(engine::test::Near(PointDirectionMove::Bezier({0, 0}, {1, 2}, {2, 0}, 0.5f), engine::Vector2(1, 1)));
}

TEST(PointDirectionMove, SpeedRateAgreesWithTheTable) {
  // A single side covers half a tile, from centre to edge, and has the rate 0.5; a straight
  // crossing has 1 and a corner 0.9.
  EXPECT_FLOAT_EQ(PointDirectionMove(Point(), PointDirection::Left).GetSpeedRate(), 0.5f);
  EXPECT_FLOAT_EQ(PointDirectionMove(Point(), PointDirection::BottomLeft).GetSpeedRate(), 0.9f);
  EXPECT_FLOAT_EQ(PointDirectionMove(Point(), PointDirection::Horizontal).GetSpeedRate(), 1.0f);
  // A number that names no path falls back to the rate 1.
  EXPECT_FLOAT_EQ(PointDirectionMove(Point(), static_cast<PointDirection>(7)).GetSpeedRate(), 1.0f);
  EXPECT_FLOAT_EQ(PointDirectionMove(Point(), static_cast<PointDirection>(99)).GetSpeedRate(), 1.0f);
  // The rate can be read from the getter or straight from the table, and this loop keeps the two
  // equal for each index the table has.
  for (int mask = 0; mask < static_cast<int>(PointDirectionMove::SpeedRate.size()); ++mask) {
    const PointDirectionMove move(Point(), static_cast<PointDirection>(mask));
    EXPECT_FLOAT_EQ(move.GetSpeedRate(), PointDirectionMove::SpeedRate[static_cast<std::size_t>(mask)]) << mask;
  }
}

TEST(PointGetPosition, BoardCentredPosition) {
  namespace PG = tovan::PointGetPosition;
  // The result is where cell (0, 0) stands when the board is centred on the origin: -(5 - 1) / 2 *
  // 1 = -2 and -(3 - 1) / 2 * 2 = -2.
  EXPECT_TRUE(engine::test::Near(PG::GetBoardCenteredPosition(PointType::Square, 5, 3, 1.0f, 2.0f),
                                 Vector3(-2.0f, -2.0f, 0.0f)));
  // An empty board gives zero; the formula alone would put it half a cell to the positive side.
  EXPECT_TRUE(engine::test::Near(PG::GetBoardCenteredPosition(PointType::Square, 0, 0, 1.0f, 2.0f), Vector3::zero()));
  // Rows of hexagons lie closer than their size, about 0.866 apart, so three rows start at -0.866
  // and not at -1.
  EXPECT_TRUE(engine::test::Near(PG::GetBoardCenteredPosition(PointType::HexaHorizontal, {5, 3}, {1.0f, 1.0f}),
                                 Vector3(-2.0f, -0.86604f, 0.0f)));
  // In this overload the cell size comes with the type and the second argument is the cell count:
  // 3 columns of width 2 and 5 rows of height 0.5.
  EXPECT_TRUE(engine::test::Near(PG::GetBoardCenteredPosition({PointType::Square, {2.0f, 0.5f}}, {3, 5}),
                                 Vector3(-2.0f, -1.0f, 0.0f)));
  // The counts are taken from the array, 3 columns and 2 rows; its contents do not matter for the
  // position.
  EXPECT_TRUE(
      engine::test::Near(PG::GetBoardCenteredPosition(PointType::Square, tovan::Array2D<bool>(3, 2), 1.0f, 1.0f),
                         Vector3(-1.0f, -0.5f, 0.0f)));
}

}  // namespace
