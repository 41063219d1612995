// The spline follower, the sampled nearest point and the fitting of a lane to a vehicle and the board's bounds.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "game/puzzle/MySplineAnimate.h"
#include "game/puzzle/RuntimeSplineView.h"
#include "game/puzzle/SplineExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "tests/support/EngineFixture.h"

namespace Mobrix {
namespace {

using engine::Vector3;
using spline::BezierKnot;

/// A straight spline through the points, in the container's local space.
spline::SplineContainer* Line(const std::string& name, std::vector<Vector3> points) {
  auto* container = engine::GameObject::Create(name)->AddComponent<spline::SplineContainer>();
  // Handles a third of the way to the neighbours: straight pieces with tangents at both ends.
  std::vector<BezierKnot> knots;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vector3 in = i > 0 ? (points[i - 1] - points[i]) / 3.0f : Vector3::zero();
    const Vector3 out = i + 1 < points.size() ? (points[i + 1] - points[i]) / 3.0f : Vector3::zero();
    // An end knot has one neighbour, so its missing handle mirrors the other: for (0,0,0) and
    // (0,0,10) the first knot gets 10/3 forward and 10/3 backward along z. Coinciding points get
    // zero handles.
    knots.emplace_back(points[i], i > 0 ? in : -out, i + 1 < points.size() ? out : -in);
  }
  container->Spline().SetKnots(std::move(knots));
  return container;
}

// Makes a new car on each request, so no playing state carries over between cases in one test.
class FollowerTest : public testkit::EngineFixture {
 protected:
  MySplineAnimate* Follower(LoopMode mode = LoopMode::Once) {
    // The scope stays open until the function returns, so the loop mode is set before construction
    // closes.
    engine::ConstructionScope scope;
    auto* follower = engine::GameObject::Create("car")->AddComponent<MySplineAnimate>();
    follower->loopMode = mode;
    return follower;
  }
};

TEST_F(FollowerTest, MovesAlongTheLaneAndReportsEitherEnd) {
  spline::SplineContainer* lane = Line("lane", {{0, 0, 0}, {0, 0, 10}});
  MySplineAnimate* car = Follower();
  car->SetAtT(lane, 0.1f, false);
  EXPECT_FALSE(car->IsPlaying());
  EXPECT_NEAR(car->transform()->position().z, 1.0f, 1e-3f);
  // Going backward takes 0.2 off 0.1. The result reports that an end was passed, and the time is
  // kept at -0.1, not cut to 0.
  EXPECT_TRUE(car->Move(true, 0.2f)) << "backward past the rear end";
  EXPECT_NEAR(car->NormalizedTime(), -0.1f, 1e-6f);

  car->SetAtT(lane, 0.5f, false);
  // Starting from 0.5, a move of 0.25 reaches 0.75 of the 10-unit lane, z = 7.5, and is still
  // short of the end.
  EXPECT_FALSE(car->Move(false, 0.25f));
  EXPECT_NEAR(car->transform()->position().z, 7.5f, 1e-3f);
  // 0.75 + 0.3 would be 1.05; unlike the rear end, the front end holds the time at 1.
  EXPECT_TRUE(car->Move(false, 0.3f));
  EXPECT_FLOAT_EQ(car->NormalizedTime(), 1.0f) << "Once stops at the end";
}

TEST_F(FollowerTest, APlayingRunFinishesOnceAndSpeedSetsTheDuration) {
  // The road lies at height 2, so the check below can tell that the car is put at height 0 instead
  // of on the curve.
  spline::SplineContainer* road = Line("road", {{0, 2, 0}, {16, 2, 0}});
  MySplineAnimate* car = Follower();
  car->method = Method::Speed;
  car->SetMaxSpeed(8.0f);
  int finished = 0;
  car->onFinish = [&] { ++finished; };
  car->StartAtT(road, 0.0f, false);
  // Under the speed method the duration is derived as length over speed: 16 / 8 = 2 seconds.
  EXPECT_FLOAT_EQ(car->Duration(), 2.0f);
  EXPECT_FLOAT_EQ(car->transform()->position().y, 0.0f) << "placed on the ground";
  RunFor(1.0f);
  // Half of the run time covers half of the road; the wide tolerance leaves room for whole frames.
  EXPECT_NEAR(car->transform()->position().x, 8.0f, 0.2f);
  EXPECT_EQ(finished, 0);
  // This brings the total to 2.5 seconds, past the 2-second run, so a finish callback repeated on
  // later frames would be counted.
  RunFor(1.5f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(car->IsPlaying());
  EXPECT_FLOAT_EQ(car->transform()->position().x, 16.0f);
  EXPECT_NEAR(car->transform()->forward().x, 1.0f, 1e-4f) << "faces along the road";
}

TEST_F(FollowerTest, LoopModesAndEasings) {
  struct Case {
    LoopMode loop;
    EasingMode easing;
    float elapsed;
    float expected;
  };
  // The easings are quadratic. At 0.5, ease-in gives 0.5 squared = 0.25 and ease-out 1 - 0.25 =
  // 0.75. Ease-in-out gives 2 * 0.25 squared = 0.125 at a quarter, and mirrors that to 0.875 at
  // three quarters. Ping-pong turns back at 1, so 1.25 reads as 2 - 1.25 = 0.75.
  const Case cases[] = {
      {LoopMode::Once, EasingMode::None, 0.25f, 0.25f},       {LoopMode::Once, EasingMode::EaseIn, 0.5f, 0.25f},
      {LoopMode::Once, EasingMode::EaseOut, 0.5f, 0.75f},     {LoopMode::Once, EasingMode::EaseInOut, 0.25f, 0.125f},
      {LoopMode::Once, EasingMode::EaseInOut, 0.75f, 0.875f}, {LoopMode::PingPong, EasingMode::None, 1.25f, 0.75f},
      {LoopMode::Loop, EasingMode::None, 0.25f, 0.25f},
  };
  spline::SplineContainer* lane = Line("lane", {{0, 0, 0}, {0, 0, 4}});
  for (const Case& c : cases) {
    MySplineAnimate* car = Follower(c.loop);
    car->easingMode = c.easing;
    car->SetAtT(lane, 0.0f, false);
    // With a duration of one second, the elapsed value is directly the fraction of the path before
    // looping and easing.
    car->SetDuration(1.0f);
    car->Move(false, c.elapsed);
    EXPECT_NEAR(car->NormalizedTime(), c.expected, 1e-5f)
        << static_cast<int>(c.loop) << "/" << static_cast<int>(c.easing);
  }
}

TEST_F(FollowerTest, AZeroLengthPathIsRunThroughAtOnce) {
  // Two equal points give a path of length 0, so a duration derived from speed is 0 as well.
  spline::SplineContainer* point = Line("point", {{1, 0, 1}, {1, 0, 1}});
  MySplineAnimate* car = Follower();
  car->method = Method::Speed;
  car->SetAtT(point, 0.0f, false);
  EXPECT_TRUE(car->Move(false, 0.01f));
  // Dividing by that zero duration or length would surface here as a NaN position.
  EXPECT_FALSE(std::isnan(car->transform()->position().x));
}

TEST_F(FollowerTest, NearestSampleAndTheFarAwayQuery) {
  spline::SplineContainer* road = Line("road", {{0, 0, 0}, {10, 0, 0}});
  Vector3 position;
  float t = -1.0f;
  // The query is 1 unit to the side, so the nearest point is straight across at x = 2.5, a quarter
  // of the way along.
  SplineExtensions::GetNearest(*road, {2.5f, 0, 1}, position, t, 1000);
  EXPECT_NEAR(t, 0.25f, 1e-6f);
  EXPECT_NEAR(position.x, 2.5f, 1e-2f);
  SplineExtensions::GetNearest(*road, {0, 0, 2000}, position, t, 1000);
  // For a query this far off, t is 0 and the position is the query itself, not a point on the
  // road; callers cannot take the result as lying on the spline.
  EXPECT_EQ(t, 0.0f);
  EXPECT_EQ(position, Vector3(0, 0, 2000));
}

TEST_F(FollowerTest, APositionAtADistanceAlongThePathInTheSplinesOwnSpace) {
  spline::SplineContainer* road = Line("road", {{0, 0, 0}, {10, 0, 0}});
  road->transform()->SetPosition({100, 0, 0});
  Vector3 position;
  float t = -1.0f;
  SplineExtensions::GetPosAtDistance(*road, 0.25f, 5.0f, position, t);
  // 5 units of a 10-unit path are half of it, so 0.25 becomes 0.75.
  EXPECT_NEAR(t, 0.75f, 1e-4f);
  EXPECT_NEAR(position.x, 7.5f, 1e-2f) << "local, not the world position at 107.5";
  // A negative distance walks back: 2.5 units are a quarter of the path, taking 0.5 to 0.25.
  SplineExtensions::GetPosAtDistance(*road, 0.5f, -2.5f, position, t);
  EXPECT_NEAR(t, 0.25f, 1e-4f);

  spline::SplineContainer* point = Line("point", {{1, 0, 1}, {1, 0, 1}});
  SplineExtensions::GetPosAtDistance(*point, 0.5f, 3.0f, position, t);
  EXPECT_EQ(t, 0.5f) << "a path of no length stays where it is";
  EXPECT_EQ(position, Vector3(1, 0, 1));
}

// Gives each test a lane view with a main spline and an exit curve, plus a vehicle to fit them to.
// The main spline runs along local z with its centre knot at 0, rear knots at negative z and front
// knots at positive z.
class LaneFitTest : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::ConstructionScope scope;
    engine::GameObject* laneObject = engine::GameObject::Create("lane");
    view = laneObject->AddComponent<RuntimeSplineView>();
    view->spline = engine::Ref<spline::SplineContainer>(
        Line("main", {{0, 0, -1}, {0, 0, -0.8f}, {0, 0, -0.5f}, {0, 0, 0}, {0, 0, 0.5f}, {0, 0, 1}}));
    view->spline2 = engine::Ref<spline::SplineContainer>(Line("exit", {{5, 0, 5}, {6, 0, 7}}));
    // Parenting without keeping the world position leaves local values as they are, and the
    // splines then move with the lane when it is placed at the vehicle.
    view->spline->transform()->SetParent(laneObject->transform(), false);
    view->spline2->transform()->SetParent(laneObject->transform(), false);
    vehicle = engine::GameObject::Create("car")->transform();
  }

  RuntimeSplineView* view = nullptr;
  engine::Transform* vehicle = nullptr;
};

TEST_F(LaneFitTest, StretchesEachEndToItsBoundaryAndAnchorsTheExitCurve) {
  // The first value shifts the rear end and the second the front end, added after the distance to
  // the boundary is found.
  view->adjust = {0.25f, -0.5f};
  vehicle->SetPosition({0, 0, 1});
  // The order is upper z, upper x, lower z, lower x, so the board spans z from -3 to 4 and x from
  // -2 to 3.
  const BoardBounds bounds{4, 3, -3, -2};
  view->Apply(*vehicle, bounds, 0);
  const std::vector<BezierKnot>& knots = view->spline->Spline().Knots();
  // The vehicle at z = 1 faces up z in direction 0, so the lower edge at -3 is 4 behind it and the
  // upper edge at 4 is 3 ahead.
  EXPECT_FLOAT_EQ(knots.front().Position.z, -4.0f + 0.25f);
  // The rear knots move together: the end goes from -1 to -3.75, a shift of -2.75, and the same
  // shift takes -0.8 to -3.55.
  EXPECT_FLOAT_EQ(knots[1].Position.z, -3.8f + 0.25f) << "the rear group keeps its shape";
  EXPECT_FLOAT_EQ(knots[3].Position.z, 0.0f) << "the centre stays at the vehicle";
  EXPECT_FLOAT_EQ(knots.back().Position.z, 3.0f - 0.5f);
  EXPECT_EQ(view->spline2->Spline()[0].Position, knots.front().Position);
  // The exit curve is moved as a whole so that it starts at the rear end of the main spline; its
  // second knot keeps its offset of (6,0,7) - (5,0,5).
  EXPECT_EQ(view->spline2->Spline()[1].Position, knots.front().Position + Vector3(1, 0, 2));
  EXPECT_EQ(view->transform()->position(), Vector3(0, 0, 1));

  struct Case {
    int direction;
    Vector3 at;
    float rear;
    float front;
  };
  // Each direction picks its own pair of edges. Direction 1 faces up x: from x = 1, the edge at -2
  // is 3 behind and the one at 3 is 2 ahead. Directions 2 and 3 face down z and down x, which
  // swaps front and rear. Direction -1 draws both ends in to the vehicle.
  const Case cases[] = {{1, {1, 0, 0}, -3, 2}, {2, {0, 0, 1}, -3, 4}, {3, {1, 0, 0}, -2, 3}, {-1, {1, 0, 1}, 0, 0}};
  // The adjustments are cleared so that the expected numbers are plain distances to the edges.
  view->adjust = {};
  for (const Case& c : cases) {
    vehicle->SetPosition(c.at);
    view->Apply(*vehicle, bounds, c.direction);
    EXPECT_FLOAT_EQ(view->spline->Spline().Knots().front().Position.z, c.rear) << c.direction;
    EXPECT_FLOAT_EQ(view->spline->Spline().Knots().back().Position.z, c.front) << c.direction;
  }
  EXPECT_THROW(view->Apply(*vehicle, bounds, 5), std::out_of_range);
}

TEST_F(LaneFitTest, TheEditorFormsFitWithinTheBoundsLoadedFromTheMarkers) {
  // Each marker supplies one coordinate, z for the first and third and x for the others. The 9s
  // must be ignored, and would show up in the bounds if the wrong axis were read.
  const Vector3 markers[] = {{9, 0, 4}, {3, 0, 9}, {9, 0, -3}, {-2, 0, 9}};
  for (std::size_t i = 0; i < 4; ++i) {
    view->boundaries[i] = engine::GameObject::Create("boundary")->transform();
    view->boundaries[i]->SetPosition(markers[i]);
  }
  view->Load(0);
  EXPECT_EQ(view->bounds, (BoardBounds{4, 3, -3, -2}));

  vehicle->SetPosition({0, 0, 1});
  view->rootTarget = vehicle;
  // This form takes the vehicle from the root target and the bounds loaded above, and gives the
  // same -4 and 3 as passing both, without adjustments.
  view->Apply(0);
  EXPECT_FLOAT_EQ(view->spline->Spline().Knots().front().Position.z, -4.0f);
  EXPECT_FLOAT_EQ(view->spline->Spline().Knots().back().Position.z, 3.0f);
  vehicle->SetPosition({1, 0, 0});
  view->Apply(*vehicle, 1);
  EXPECT_FLOAT_EQ(view->spline->Spline().Knots().front().Position.z, -3.0f);
  EXPECT_FLOAT_EQ(view->spline->Spline().Knots().back().Position.z, 2.0f);

  view->rootTarget = nullptr;
  view->boundaries[2] = nullptr;
  // A value no marker supplies, so the final check can tell a bound that was kept from one that
  // was reloaded or zeroed.
  view->bounds[2] = 7.0f;
  // Without a root target this logs a message and does not throw; the load after it likewise
  // reports the missing marker and carries on with the others.
  view->Apply(0);
  view->Load(0);
  EXPECT_TRUE(log().Contains("Apply without a rootTarget"));
  EXPECT_TRUE(log().Contains("no boundary 2"));
  EXPECT_EQ(view->bounds, (BoardBounds{4, 3, 7, -2})) << "a missing marker leaves its bound";
}

}  // namespace
}  // namespace Mobrix
