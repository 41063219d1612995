// The walker's clock as the generator keeps it: her walk with its pauses, and a leaving vehicle that meets her,
// gets through clear of her, or must wait for her.
#include <gtest/gtest.h>

#include "tests/tools/levelgen/SmallBoards.h"
#include "tools/levelgen/Difficulty.h"
#include "tools/levelgen/WalkerSchedule.h"

namespace tovan::levelgen {
namespace {

using testboards::Car;
using testboards::MakeBoard;
using testboards::Walker;

// Her centre, from her footprint.
std::pair<int, int> Centre(const Rect& footprint) {
  return {(footprint.x0 + footprint.x1) / 2, (footprint.z0 + footprint.z1) / 2};
}

TEST(WalkerSchedule, SheWalksThereAndBackPausingBeforeEachLeg) {
  // From column 5 to column 15: 2 units each way at 1 unit a second, half a second's pause before each leg.
  const Board board = MakeBoard({{Walker, 0, 5, 10, 1}}, {{{5, 15}, {10, 10}}});
  const WalkerSchedule walkers(board);
  EXPECT_FLOAT_EQ(walkers.Round(), 5.0f);
  struct Case {
    float seconds;
    std::pair<int, int> centre;
  };
  const Case cases[] = {{0.0f, {100, 200}}, {0.45f, {100, 200}}, {1.5f, {200, 200}}, {2.5f, {300, 200}},
                        {2.9f, {300, 200}}, {4.0f, {200, 200}},  {5.0f, {100, 200}}, {6.5f, {200, 200}}};
  for (const Case& c : cases) EXPECT_EQ(Centre(walkers.At(c.seconds, 0).at(0)), c.centre) << c.seconds << " s";
}

TEST(WalkerSchedule, AVehicleMeetsHerWaitsForHerOrNeverCrossesHerWay) {
  // The car at column 4 faces right; a walker stands in its lane, paces across it, or walks far off to its side.
  const Piece car{Car, 0, 4, 15, 1};
  const Departure right{0, 1};
  const Board standing = MakeBoard({car, {Walker, 0, 15, 15, 0}}, {{{15}, {15}}});
  const Board pacing = MakeBoard({car, {Walker, 0, 15, -5, 0}}, {{{15, 15}, {-5, 25}}});
  const Board aside = MakeBoard({car, {Walker, 0, 15, 30, 1}}, {{{10, 20}, {30, 30}}});

  const WalkerSchedule inTheWay(standing);
  EXPECT_TRUE(inTheWay.Hits(right, kInputDelay));
  EXPECT_FALSE(inTheWay.Clear(right, kInputDelay, 0));
  EXPECT_TRUE(HitsAtOnce(inTheWay, right));
  const Crossing never = inTheWay.CrossingOf(right);
  EXPECT_TRUE(never.crosses);
  EXPECT_FALSE(never.passable);

  const WalkerSchedule across(pacing);
  const Crossing wait = across.CrossingOf(right);
  EXPECT_TRUE(wait.crosses);
  EXPECT_TRUE(wait.passable);
  EXPECT_GT(wait.longestWait, 0.0f);
  EXPECT_LE(wait.longestWait, across.Round());
  // She starts far below the lane: sent at once the car is through before she arrives; sent as she comes up to
  // the lane (3.5 s on) it runs into her.
  EXPECT_TRUE(across.Clear(right, kInputDelay, 0));
  EXPECT_FALSE(HitsAtOnce(across, right));
  EXPECT_TRUE(across.Hits(right, 3.5f));
  EXPECT_FALSE(across.Clear(right, 3.5f, 0));

  const WalkerSchedule away(aside);
  EXPECT_FALSE(away.CrossingOf(right).crosses);
  for (float start : {0.0f, 1.0f, 2.5f}) {
    EXPECT_TRUE(away.Clear(right, start, 15)) << start;
    EXPECT_FALSE(away.Hits(right, start)) << start;
  }
}

TEST(Difficulty, TheHintedFirstMoveIsATrapWhenItRunsIntoTheWalkerAtOnce) {
  // Two cars face right, the first with a block behind it; the walker stands in the lane of the first until the end
  // of her pause, then walks up across the second's. Where she stands at the start hides the first car's way out from
  // the hint, so the hint shows the second's, which runs into her when sent at once.
  const Piece first{Car, 0, 4, 15, 1};
  const Piece second{Car, 0, 4, 20, 1};
  const Piece wall{ObjectType::Blocker, 0, -4, 15, 0};
  const Board board = MakeBoard({first, second, {Walker, 0, 15, 15, 0}, wall}, {{{15, 15}, {15, 35}}});
  const WalkerSchedule walkers(board);
  EXPECT_EQ(HintedWayOut(board, walkers, kInputDelay), (Departure{1, 1}));
  const Difficulty d = Measure(board, Solve(board), 0, 0);
  EXPECT_TRUE(d.firstMoveHits);
  EXPECT_EQ(d.freeAtStart, 2);
  EXPECT_EQ(d.hitsAtOnce, 1);
  EXPECT_EQ(d.crossings, 2);
  EXPECT_EQ(d.spareMoves, -1);
  EXPECT_EQ(d.secondsPerVehicle, 0.0f);

  const Difficulty limited = Measure(board, Solve(board), 20, 3);
  EXPECT_EQ(limited.spareMoves, 1);
  EXPECT_FLOAT_EQ(limited.secondsPerVehicle, 10.0f);
  EXPECT_GT(limited.score, d.score) << "limits make a level harder";
}

}  // namespace
}  // namespace tovan::levelgen
