// The generator's departure rule and solver on small hand-made boards: what blocks a vehicle, the order of a
// clearing, lanes across the walker's way, and the problems a board can have.
#include <gtest/gtest.h>

#include "tests/tools/levelgen/SmallBoards.h"
#include "tools/levelgen/BoardModel.h"

namespace tovan::levelgen {
namespace {

using testboards::Block;
using testboards::Car;
using testboards::MakeBoard;
using testboards::Walker;

TEST(BoardModel, FootprintsTurnWithTheirFacing) {
  EXPECT_EQ((Piece{Car, 1, 0, 0, 0}.Bounds()), (Rect{-40, -110, 40, 110}));
  EXPECT_EQ((Piece{Car, 1, 3, -1, 1}.Bounds()), (Rect{-50, -60, 170, 20}));
  EXPECT_EQ((Piece{Car, 2, 0, 0, 2}.Bounds()), (Rect{-45, -150, 45, 150}));
  EXPECT_FALSE(FootprintOf(Car, 9).has_value());
}

TEST(BoardModel, AVehicleLeavesOnlyWhereNothingStandsInItsPath) {
  struct Case {
    const char* what;
    std::vector<Piece> others;
    bool forward;
    bool backward;
  };
  // The mover faces Top at cell (10, 15) and covers x in [1.6, 2.4].
  const Case cases[] = {
      {"an empty board", {}, true, true},
      {"a car far ahead", {{Car, 1, 10, 30, 1}}, false, true},
      {"a car behind", {{Car, 1, 11, 2, 0}}, true, false},
      {"a block ahead, a car behind", {{Block, 0, 10, 28, 0}, {Car, 1, 10, 2, 0}}, false, false},
      {"a car that only touches the lane's side", {{Car, 1, 14, 30, 0}}, true, true},
      {"a crossing car reaching into the lane", {{Car, 0, 15, 30, 1}}, false, true},
      {"a walker on the board never blocks by itself", {{Walker, 0, 10, 30, 0}}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Piece> pieces{{Car, 1, 10, 15, 0}};
    pieces.insert(pieces.end(), c.others.begin(), c.others.end());
    const Board board = MakeBoard(pieces);
    const std::vector<bool> gone(pieces.size(), false);
    EXPECT_EQ(CanDepart(board, gone, 0, 0), c.forward);
    EXPECT_EQ(CanDepart(board, gone, 0, 2), c.backward);
  }
}

TEST(BoardModel, AVehicleGoneFromTheBoardNoLongerBlocks) {
  const Board board = MakeBoard({{Car, 1, 10, 15, 0}, {Car, 1, 10, 30, 1}, {Car, 1, 10, 2, 3}});
  EXPECT_FALSE(CanDepart(board, {false, false, false}, 0, 0));
  EXPECT_TRUE(CanDepart(board, {false, true, false}, 0, 0));
  EXPECT_FALSE(CanDepart(board, {false, true, false}, 0, 2));
}

TEST(BoardModel, SolveClearsInWavesAndPrefersTheFacing) {
  // Car 0 is boxed in on its axis by cars 1 (ahead) and 2 (behind); car 1 is free along its own axis.
  const Board board = MakeBoard({{Car, 1, 10, 15, 0}, {Car, 1, 10, 30, 1}, {Car, 1, 10, 2, 0}});
  const Solution solution = Solve(board);
  EXPECT_TRUE(solution.Solved());
  EXPECT_EQ(solution.waves, 2);
  ASSERT_EQ(solution.order.size(), 3u);
  EXPECT_EQ(solution.order[0], (Departure{1, 1})) << "car 1 leaves along its facing first";
  EXPECT_EQ(solution.order[1], (Departure{2, 2})) << "car 2 faces the boxed car and backs out";
  EXPECT_EQ(solution.order[2], (Departure{0, 0}));
}

TEST(BoardModel, VehiclesThatCanNeverLeaveAreReportedStuck) {
  // Two cars nose to tail in a column between two blocks: neither ever gets out.
  const Board board = MakeBoard(
      {{Block, 0, 10, 33, 0}, {Car, 1, 10, 25, 0}, {Car, 1, 10, 14, 0}, {Block, 0, 10, 6, 0}, {Car, 0, 20, 15, 1}});
  const Solution solution = Solve(board);
  EXPECT_FALSE(solution.Solved());
  EXPECT_EQ(solution.stuck, (std::vector<int>{1, 2}));
  EXPECT_EQ(solution.order, (std::vector<Departure>{{4, 1}}));
}

TEST(BoardModel, ALaneAcrossAWalkersWayIsTakenOnlyWhenSheLeavesItClearSometimes) {
  // The car at column 4 faces right, across the way of a walker pacing column 17.
  const Piece car{Car, 1, 4, 15, 1};
  const Piece walker{Walker, 0, 17, 5, 0};
  const Route pacing{{17, 17}, {5, 25}};
  const Board open = MakeBoard({car, walker}, {pacing});
  EXPECT_TRUE(CanPlace(MakeBoard({walker}, {pacing}), *RoadBounds(0), car)) << "a lane may cross her way";
  EXPECT_TRUE(Problems(open).empty());
  const Solution across = Solve(open);
  ASSERT_EQ(across.order, (std::vector<Departure>{{0, 1}})) << "she leaves the crossing clear between her passes";
  const Route shortWalk{{17, 17}, {10, 20}};
  EXPECT_EQ(Solve(MakeBoard({car, {Walker, 0, 17, 10, 0}}, {shortWalk})).order, (std::vector<Departure>{{0, 3}}))
      << "a short walk keeps the crossing busy: the car takes its other way out";
  EXPECT_EQ(across.crossings, 1);
  EXPECT_GT(across.waitSeconds, 0.0f);
  const Board alone = MakeBoard({car});
  EXPECT_NEAR(EstimateSeconds(open, across) - EstimateSeconds(alone, Solve(alone)), across.waitSeconds, 1e-3f);

  // A walker who stands in the lane for ever closes that way out; with the other closed too the car is stuck.
  const Route standingRight{{17}, {15}};
  const Route standingLeft{{-4}, {15}};
  const Solution back = Solve(MakeBoard({car, {Walker, 0, 17, 15, 0}}, {standingRight}));
  EXPECT_EQ(back.order, (std::vector<Departure>{{0, 3}}));
  EXPECT_EQ(back.crossings, 0);
  const Board shut = MakeBoard({car, {Walker, 0, 17, 15, 0}, {Walker, 0, -4, 15, 0}}, {standingRight, standingLeft});
  EXPECT_TRUE(Problems(shut).empty());
  EXPECT_EQ(Solve(shut).stuck, std::vector<int>{0});
}

TEST(BoardModel, ProblemsNameOverlapsStrayObjectsAndUnknownTemplates) {
  const Board board = MakeBoard({{Car, 1, 10, 15, 0}, {Car, 0, 10, 17, 1}, {Car, 1, 25, 15, 1}, {Block, 5, 10, 3, 0}});
  EXPECT_EQ(Problems(board), (std::vector<std::string>{
                                 "item 0 (type 0, key 1 at 10/15) overlaps item 1 (type 0, key 0 at 10/17)",
                                 "item 2 (type 0, key 1 at 25/15) lies outside the board",
                                 "item 3 (type 2, key 5 at 10/3) has no template",
                             }));
}

TEST(BoardModel, TheEstimateGrowsWithTheLaneLength) {
  const Board near = MakeBoard({{Car, 1, 10, 25, 0}});
  const Board far = MakeBoard({{Car, 1, 10, 5, 0}});
  const float nearSeconds = EstimateSeconds(near, Solve(near));
  // 4 units more of lane at 2 units per second.
  EXPECT_NEAR(EstimateSeconds(far, Solve(far)) - nearSeconds, 2.0f, 1e-4f);
  EXPECT_GT(nearSeconds, 0.0f);
}

}  // namespace
}  // namespace tovan::levelgen
