#include "game/puzzle/BoardPlan.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/spline/SplineContainer.h"
#include "tests/support/EngineFixture.h"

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
  EXPECT_FLOAT_EQ(furthest.z, 1.0f);
  const Vector3 none = BoardPlan::FurthestTopRight({}, 0.5f);
  EXPECT_EQ(none, Vector3::zero());
}

TEST(BoardPlan, WayOutTakesVehiclesInOrderThenTopRightBottomLeftOnTheAxis) {
  // Vehicle 0 faces Top (vertical), vehicle 1 Right, vehicle 2 Bottom.
  const std::vector<int> directions{0, 1, 2};
  std::vector<std::pair<std::size_t, int>> asked;
  const auto blockedExcept = [&](std::set<std::pair<std::size_t, int>> free) {
    return [&asked, free](std::size_t vehicle, int direction) {
      asked.emplace_back(vehicle, direction);
      return free.count({vehicle, direction}) > 0;
    };
  };
  EXPECT_EQ(BoardPlan::FindWayOut(directions, blockedExcept({{1, 3}, {2, 0}})), tovan::IntInt(1, 3));
  // Only directions on each vehicle's own axis are tried, in the order Top, Right, Bottom, Left.
  EXPECT_EQ(asked, (std::vector<std::pair<std::size_t, int>>{{0, 0}, {0, 2}, {1, 1}, {1, 3}}));
  asked.clear();
  EXPECT_EQ(BoardPlan::FindWayOut(directions, blockedExcept({{2, 2}, {2, 0}})), tovan::IntInt(2, 0));
  EXPECT_FALSE(BoardPlan::FindWayOut(directions, blockedExcept({})).has_value());
  EXPECT_FALSE(BoardPlan::FindWayOut({}, blockedExcept({{0, 0}})).has_value());
}

class RoadProbeTest : public testkit::EngineFixture {
 protected:
  /// Straight pieces through the points (handles a third of the way to each neighbour).
  spline::SplineContainer* Road(std::vector<Vector3> points, bool closed) {
    auto* container = engine::GameObject::Create("road")->AddComponent<spline::SplineContainer>();
    const std::size_t n = points.size();
    std::vector<spline::BezierKnot> knots;
    for (std::size_t i = 0; i < n; ++i) {
      const bool first = i == 0, last = i + 1 == n;
      const Vector3 next = !last ? points[i + 1] : closed ? points[0] : points[i] + (points[i] - points[i - 1]);
      const Vector3 previous = !first ? points[i - 1] : closed ? points[n - 1] : points[i] - (next - points[i]);
      knots.emplace_back(points[i], (previous - points[i]) / 3.0f, (next - points[i]) / 3.0f);
    }
    container->Spline().SetKnots(std::move(knots));
    container->Spline().SetClosed(closed);
    return container;
  }

  static void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.05f);
    EXPECT_NEAR(actual.y, expected.y, 0.05f);
    EXPECT_NEAR(actual.z, expected.z, 0.05f);
  }
};

TEST_F(RoadProbeTest, PointsLieUpstreamOfTheNearestRoadPoint) {
  spline::SplineContainer* road = Road({{0, 0, 0}, {10, 0, 0}}, false);
  const std::vector<Vector3> points = BoardPlan::UpstreamProbePoints(*road, {5.0f, 0.0f, 1.5f});
  ASSERT_EQ(points.size(), 3u);
  ExpectNear(points[0], {4.5f, 0, 0});
  ExpectNear(points[1], {2.5f, 0, 0});
  ExpectNear(points[2], {1.5f, 0, 0});
}

TEST_F(RoadProbeTest, NearTheStartAnOpenRoadStopsAtItsStartAndAClosedOneWraps) {
  spline::SplineContainer* open = Road({{0, 0, 0}, {10, 0, 0}}, false);
  const std::vector<Vector3> clamped = BoardPlan::UpstreamProbePoints(*open, {1.0f, 0.0f, 0.0f});
  ASSERT_EQ(clamped.size(), 3u);
  ExpectNear(clamped[0], {0.5f, 0, 0});
  ExpectNear(clamped[1], {0, 0, 0});
  ExpectNear(clamped[2], {0, 0, 0});

  // A square loop of 40 units run counter-clockwise seen from above: (0,0) -> (10,0) -> (10,10) -> (0,10).
  spline::SplineContainer* loop = Road({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true);
  const std::vector<Vector3> wrapped = BoardPlan::UpstreamProbePoints(*loop, {1.0f, 0.0f, 0.0f});
  ASSERT_EQ(wrapped.size(), 3u);
  ExpectNear(wrapped[0], {0.5f, 0, 0});
  // 2.5 and 3.5 units back from x = 1 lie on the closing edge from (0,10) down to (0,0).
  ExpectNear(wrapped[1], {0, 0, 1.5f});
  ExpectNear(wrapped[2], {0, 0, 2.5f});
}

TEST_F(RoadProbeTest, ARoadWithoutLengthGivesNoPoints) {
  auto* empty = engine::GameObject::Create("empty")->AddComponent<spline::SplineContainer>();
  EXPECT_TRUE(BoardPlan::UpstreamProbePoints(*empty, {1.0f, 0.0f, 0.0f}).empty());
}

}  // namespace
}  // namespace Mobrix
