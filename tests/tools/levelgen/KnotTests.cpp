// The knots laid on purpose, in every turn and mirror: a lock's vehicle leaves only after both crossing vehicles,
// and a ring opens only at its key and then one vehicle at a time, backwards round the ring.
#include <algorithm>

#include <gtest/gtest.h>

#include "tools/levelgen/Knot.h"

namespace tovan::levelgen {
namespace {

// The larger road, with the knot in its middle: x within [-1.2, 7.2], z within [-1.2, 9.2].
constexpr int kCol = 15;
constexpr int kRow = 20;

Board BoardOf(std::vector<Piece> pieces) { return Board{*RoadBounds(1), std::move(pieces), {}}; }

int CarCount(const std::vector<Piece>& pieces) {
  return static_cast<int>(
      std::count_if(pieces.begin(), pieces.end(), [](const Piece& p) { return p.type == ObjectType::Car; }));
}

std::vector<KnotShape> EveryLayout(const KnotShape& base) {
  std::vector<KnotShape> shapes;
  for (int turns = 0; turns < 4; ++turns) {
    for (bool mirrored : {false, true}) {
      KnotShape shape = base;
      shape.quarterTurns = turns;
      shape.mirrored = mirrored;
      shapes.push_back(shape);
    }
  }
  return shapes;
}

std::string Named(const KnotShape& shape) {
  return "turns " + std::to_string(shape.quarterTurns) + (shape.mirrored ? ", mirrored" : "") + ", key " +
         std::to_string(shape.key);
}

TEST(Knot, ALockedVehicleLeavesOnlyAfterBothCrossingVehiclesHaveGone) {
  std::vector<KnotShape> shapes;
  // The crossing vehicles at both ends of their reach, a van among them, facing either way.
  for (const KnotShape& base : {KnotShape{0, false, 0, -kLockOffsetCells, kLockOffsetCells, 0, 1, false, true},
                                KnotShape{0, false, 0, kLockOffsetCells, 0, 1, 0, true, false}}) {
    const std::vector<KnotShape> laid = EveryLayout(base);
    shapes.insert(shapes.end(), laid.begin(), laid.end());
  }
  for (const KnotShape& shape : shapes) {
    SCOPED_TRACE(Named(shape));
    const std::vector<Piece> pieces = KnotPieces(KnotKind::Lock, shape, kCol, kRow);
    ASSERT_EQ(CarCount(pieces), 3);
    const Board board = BoardOf(pieces);
    EXPECT_EQ(Problems(board), std::vector<std::string>{});
    const std::vector<bool> none(pieces.size(), false);
    const int locked = 2;
    const int facing = pieces[locked].direction;
    for (const std::vector<bool>& gone :
         {none, std::vector<bool>{true, false, false, false}, std::vector<bool>{false, true, false, false}}) {
      EXPECT_FALSE(CanDepart(board, gone, locked, facing)) << "one crossing vehicle is still in the way";
      EXPECT_FALSE(CanDepart(board, gone, locked, Reverse(facing))) << "the block shuts the way back";
    }
    EXPECT_TRUE(CanDepart(board, {true, true, false, false}, locked, facing));
    const Solution solution = Solve(board);
    EXPECT_TRUE(solution.Solved());
    EXPECT_EQ(solution.waves, 2);
    ASSERT_EQ(solution.order.size(), 3u);
    EXPECT_EQ(solution.order.back(), (Departure{locked, facing}));
  }
}

TEST(Knot, ARingOpensOnlyAtItsKeyThenOneVehicleAtATime) {
  for (int key = 0; key < 4; ++key) {
    for (const KnotShape& shape : EveryLayout(KnotShape{0, false, key})) {
      SCOPED_TRACE(Named(shape));
      const std::vector<Piece> pieces = KnotPieces(KnotKind::Ring, shape, kCol, kRow);
      ASSERT_EQ(CarCount(pieces), 4);
      ASSERT_EQ(pieces.size(), 7u) << "a block in every way back but the key's";
      const Board board = BoardOf(pieces);
      EXPECT_EQ(Problems(board), std::vector<std::string>{});
      // Only the key can move at the start, and only backwards.
      const std::vector<bool> none(pieces.size(), false);
      for (int car = 0; car < 4; ++car) {
        const int facing = pieces[static_cast<std::size_t>(car)].direction;
        EXPECT_FALSE(CanDepart(board, none, car, facing)) << "car " << car << " noses into the next";
        EXPECT_EQ(CanDepart(board, none, car, Reverse(facing)), car == 0) << "car " << car;
      }
      // Four waves of one: the ring is a chain that the key starts.
      const Solution solution = Solve(board);
      EXPECT_TRUE(solution.Solved());
      EXPECT_EQ(solution.waves, 4);
      ASSERT_EQ(solution.order.size(), 4u);
      for (int car = 0; car < 4; ++car) EXPECT_EQ(solution.order[static_cast<std::size_t>(car)].piece, car);
      // With a block behind the key too, the ring never opens.
      const Piece& keyCar = pieces[0];
      const int back = Reverse(keyCar.direction);
      const int reach = 6;  // half a small car and half a block, in cells
      std::vector<Piece> shut = pieces;
      shut.push_back({ObjectType::Blocker, 0,
                      keyCar.col + (back == 1   ? reach
                                    : back == 3 ? -reach
                                                : 0),
                      keyCar.row + (back == 0   ? reach
                                    : back == 2 ? -reach
                                                : 0),
                      0});
      EXPECT_EQ(Problems(BoardOf(shut)), std::vector<std::string>{});
      EXPECT_EQ(Solve(BoardOf(shut)).stuck, (std::vector<int>{0, 1, 2, 3}));
    }
  }
}

}  // namespace
}  // namespace tovan::levelgen
