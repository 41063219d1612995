// The road probe's points, seen on straight open and closed roads.
#include <array>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/puzzle/CheckPoint.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/spline/SplineContainer.h"
#include "tests/support/EngineFixture.h"

namespace Mobrix {
namespace {

using engine::Vector3;

// Builds small straight-edged roads and checks where the probe places its three points relative to
// a query position. The road comes from corner points, open or closed, and the probe snaps the
// query to the road and walks back against the road's direction. The cases cover the middle of a
// road, the stretch near its start, and the layer the probe watches.
class RoadProbeTest : public testkit::EngineFixture {
 protected:
  /// Straight pieces through the points (handles a third of the way to each neighbour).
  spline::SplineContainer* Road(std::vector<Vector3> points, bool closed) {
    auto* container = engine::GameObject::Create("road")->AddComponent<spline::SplineContainer>();
    const std::size_t n = points.size();
    std::vector<spline::BezierKnot> knots;
    for (std::size_t i = 0; i < n; ++i) {
      const bool first = i == 0, last = i + 1 == n;
      // The last point of an open road has no next neighbour, so the step that led to it is
      // repeated: for (0,0,0) and (10,0,0) it becomes (20,0,0). This reads the point before it, so
      // an open road needs at least two points.
      const Vector3 next = !last ? points[i + 1] : closed ? points[0] : points[i] + (points[i] - points[i - 1]);
      // Uses the next point worked out just above, so the order matters. The first point of the
      // same open road gets (-10,0,0), which makes its two handles equal and opposite.
      const Vector3 previous = !first ? points[i - 1] : closed ? points[n - 1] : points[i] - (next - points[i]);
      knots.emplace_back(points[i], (previous - points[i]) / 3.0f, (next - points[i]) / 3.0f);
    }
    container->Spline().SetKnots(std::move(knots));
    container->Spline().SetClosed(closed);
    return container;
  }

  static void ExpectNear(const Vector3& actual, const Vector3& expected) {
    // The tolerance is far below the 1 unit between the last two probe points, so swapped or
    // shifted points still fail.
    EXPECT_NEAR(actual.x, expected.x, 0.05f);
    EXPECT_NEAR(actual.y, expected.y, 0.05f);
    EXPECT_NEAR(actual.z, expected.z, 0.05f);
  }
};

TEST_F(RoadProbeTest, PointsLieUpstreamOfTheNearestRoadPoint) {
  spline::SplineContainer* road = Road({{0, 0, 0}, {10, 0, 0}}, false);
  // The query lies 1.5 to the side of the road and snaps to x = 5. The points are 0.5, 2.5 and 3.5
  // units back from there, giving 4.5, 2.5 and 1.5.
  const std::array<Vector3, 3> points = CheckPoint::Upstream(*road, nullptr, {5.0f, 0.0f, 1.5f}).Positions;
  ASSERT_EQ(points.size(), 3u);
  ExpectNear(points[0], {4.5f, 0, 0});
  ExpectNear(points[1], {2.5f, 0, 0});
  ExpectNear(points[2], {1.5f, 0, 0});
}

TEST_F(RoadProbeTest, NearTheStartAnOpenRoadStopsAtItsStartAndAClosedOneWraps) {
  spline::SplineContainer* open = Road({{0, 0, 0}, {10, 0, 0}}, false);
  // From x = 1 the same distances give 0.5, -1.5 and -2.5; the two negative ones are held at the
  // start of the road.
  const std::array<Vector3, 3> clamped = CheckPoint::Upstream(*open, nullptr, {1.0f, 0.0f, 0.0f}).Positions;
  ASSERT_EQ(clamped.size(), 3u);
  ExpectNear(clamped[0], {0.5f, 0, 0});
  ExpectNear(clamped[1], {0, 0, 0});
  ExpectNear(clamped[2], {0, 0, 0});

  // A square loop of 40 units run counter-clockwise seen from above: (0,0) -> (10,0) -> (10,10) -> (0,10).
  spline::SplineContainer* loop = Road({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true);
  const std::array<Vector3, 3> wrapped = CheckPoint::Upstream(*loop, nullptr, {1.0f, 0.0f, 0.0f}).Positions;
  ASSERT_EQ(wrapped.size(), 3u);
  ExpectNear(wrapped[0], {0.5f, 0, 0});
  // 2.5 and 3.5 units back from x = 1 lie on the closing edge from (0,10) down to (0,0).
  ExpectNear(wrapped[1], {0, 0, 1.5f});
  // One unit of the 3.5 is used up reaching the corner, and the remaining 2.5 runs up the closing
  // edge.
  ExpectNear(wrapped[2], {0, 0, 2.5f});
}

TEST_F(RoadProbeTest, TheProbeWatchesTheVehicleLayer) {
  engine::LayerMask::SetLayerName(8, "vehicle");
  spline::SplineContainer* road = Road({{0, 0, 0}, {10, 0, 0}}, false);
  // The layer is a bit mask, not an index: layer 8 gives 256.
  EXPECT_EQ(CheckPoint::Upstream(*road, nullptr, {5.0f, 0.0f, 0.0f}).Layer, 1 << 8);
}

}  // namespace
}  // namespace Mobrix
