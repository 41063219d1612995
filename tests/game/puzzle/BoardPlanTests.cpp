/*
 * Checks the board planning functions on plain lists of descriptors and directions, without
 * building a scene. They choose which items get built, locate the top-right item in world units
 * and search for a vehicle that can leave. The search takes its blocking test as a callable, so
 * the tests pass in a fake that records each question and answers from a fixed set of free moves.
 */
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/puzzle/BoardPlan.h"

namespace Mobrix {
namespace {

using engine::Vector3;
using tovan::Point;

ObjectDescriptor Item(ObjectType type, int col, int row, int direction = 0) {
  return ObjectDescriptor(type, 0, 0, Point(col, row), direction, 0);
}

TEST(BoardPlan, TargetKeepsOneVehicleAndEveryObstacle) {
  const std::vector<ObjectDescriptor> items{Item(ObjectType::Car, 0, 0), Item(ObjectType::Blocker, 1, 0),
                                            Item(ObjectType::Car, 2, 0), Item(ObjectType::Human, 3, 0),
                                            Item(ObjectType::Car, 4, 0)};
  // Target 0 builds everything. Other targets count vehicles from 1 and skip obstacles: the cars
  // sit at indices 0, 2 and 4, so target 2 keeps index 2 and target 3 keeps index 4. Indices come
  // back in item order.
  EXPECT_EQ(BoardPlan::BuiltItems(items, 0), (std::vector<std::size_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(BoardPlan::BuiltItems(items, 2), (std::vector<std::size_t>{1, 2, 3}));
  EXPECT_EQ(BoardPlan::BuiltItems(items, 3), (std::vector<std::size_t>{1, 3, 4}));
  // A vehicle number the level does not have leaves only the obstacles.
  EXPECT_EQ(BoardPlan::BuiltItems(items, 9), (std::vector<std::size_t>{1, 3}));
}

TEST(BoardPlan, FurthestTopRightIsTheFirstItemOfTheLargestColPlusRow) {
  const std::vector<ObjectDescriptor> items{Item(ObjectType::Car, 1, 1), Item(ObjectType::Car, 3, 2),
                                            Item(ObjectType::Blocker, 1, 4), Item(ObjectType::Car, -2, -2)};
  const Vector3 furthest = BoardPlan::FurthestTopRight(items, 0.5f);
  // (3, 2) and (1, 4) tie at 5: the first in item order wins.
  EXPECT_FLOAT_EQ(furthest.x, 1.5f);
  // Cells are scaled by the snap distance of 0.5, with the column going to x and the row to z: (3,
  // 2) becomes (1.5, 0, 1).
  EXPECT_FLOAT_EQ(furthest.z, 1.0f);
  const Vector3 none = BoardPlan::FurthestTopRight({}, 0.5f);
  EXPECT_EQ(none, Vector3::zero());
}

TEST(BoardPlan, WayOutTakesVehiclesInOrderThenTopRightBottomLeftOnTheAxis) {
  // Vehicle 0 faces Top (vertical), vehicle 1 Right, vehicle 2 Bottom.
  const std::vector<int> directions{0, 1, 2};
  std::vector<std::pair<std::size_t, int>> asked;
  // The returned probe holds its own copy of the free set, because the parameter is gone once this
  // lambda returns. The record of questions is shared by reference.
  const auto blockedExcept = [&](std::set<std::pair<std::size_t, int>> free) {
    return [&asked, free](std::size_t vehicle, int direction) {
      asked.emplace_back(vehicle, direction);
      return free.count({vehicle, direction}) > 0;
    };
  };
  // The search stops at the first free answer, so vehicle 2 is never asked although its direction
  // 0 is free as well.
  EXPECT_EQ(BoardPlan::FindWayOut(directions, blockedExcept({{1, 3}, {2, 0}})), tovan::IntInt(1, 3));
  // Only directions on each vehicle's own axis are tried, in the order Top, Right, Bottom, Left.
  EXPECT_EQ(asked, (std::vector<std::pair<std::size_t, int>>{{0, 0}, {0, 2}, {1, 1}, {1, 3}}));
  asked.clear();
  // Vehicle 2 faces 2, yet 0 wins: the fixed order decides, not the way the vehicle faces.
  EXPECT_EQ(BoardPlan::FindWayOut(directions, blockedExcept({{2, 2}, {2, 0}})), tovan::IntInt(2, 0));
  EXPECT_FALSE(BoardPlan::FindWayOut(directions, blockedExcept({})).has_value());
  EXPECT_FALSE(BoardPlan::FindWayOut({}, blockedExcept({{0, 0}})).has_value());
}

}  // namespace
}  // namespace Mobrix
