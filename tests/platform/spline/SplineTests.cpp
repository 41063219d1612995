// Splines: lengths, evaluation by distance, open and closed ends, knot frames, up vectors, nearest points, knot
// edits, paths and world-space evaluation through a container.
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/rx/Disposable.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineContainer.h"
#include "platform/spline/SplinePath.h"
#include "platform/spline/SplineUtility.h"
#include "tests/support/EngineFixture.h"

namespace spline {
namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kPi = 3.14159265358979f;
/// The handle length that makes a cubic Bezier follow a quarter circle of radius 1 most closely.
constexpr float kCircleHandle = 0.5522847498f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// Knots on a line with no tangents: straight curves between them.
Spline Polyline(std::vector<Vector3> points, bool closed = false) {
  std::vector<BezierKnot> knots;
  for (Vector3 p : points) knots.emplace_back(p);
  return Spline(std::move(knots), closed);
}

/// A quarter circle in the x-z plane from (r, 0, 0) to (0, 0, r), centred on the origin.
Spline QuarterCircle(float r) {
  return Spline({BezierKnot({r, 0, 0}, {0, 0, -kCircleHandle * r}, {0, 0, kCircleHandle * r}),
                 BezierKnot({0, 0, r}, {kCircleHandle * r, 0, 0}, {-kCircleHandle * r, 0, 0})});
}

TEST(Spline, LengthsWithinOneThousandth) {
  struct Case {
    const char* name;
    Spline spline;
    float expected;
  };
  // The same quarter circle with its tangents given in turned knot frames (local -x is world +z at the first
  // knot, local +z is world -x at the second).
  Quaternion turnedRight = Quaternion::Euler(0, 90, 0);
  Quaternion turnedLeft = Quaternion::Euler(0, -90, 0);
  Spline turnedFrames({BezierKnot({10, 0, 0}, {kCircleHandle * 10, 0, 0}, {-kCircleHandle * 10, 0, 0}, turnedRight),
                       BezierKnot({0, 0, 10}, {0, 0, -kCircleHandle * 10}, {0, 0, kCircleHandle * 10}, turnedLeft)});
  const std::vector<Case> cases = {
      {"straight", Polyline({{0, 0, 0}, {10, 0, 0}}), 10.0f},
      {"straight through unevenly spaced knots", Polyline({{0, 0, 0}, {1, 0, 0}, {10, 0, 0}}), 10.0f},
      {"straight with tangents along it",
       Spline({BezierKnot({0, 0, 0}, {0, 0, -1}, {0, 0, 3}), BezierKnot({0, 0, 10}, {0, 0, -3}, {0, 0, 1})}), 10.0f},
      {"quarter circle", QuarterCircle(10.0f), 5.0f * kPi},
      {"quarter circle, tangents in turned knot frames", turnedFrames, 5.0f * kPi},
      {"closed square", Polyline({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}}, true), 8.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.spline.GetLength(), c.expected, c.expected * 0.001f);
  }
}

TEST(Spline, NormalisedPositionIsProportionalToDistance) {
  // Knots at 0, 1 and 10: half way along is x = 5, not the middle knot.
  Spline line = Polyline({{0, 0, 0}, {1, 0, 0}, {10, 0, 0}});
  ExpectNear(line.EvaluatePosition(0.5f), {5, 0, 0}, 0.01f);
  ExpectNear(line.EvaluatePosition(0.05f), {0.5f, 0, 0}, 0.01f);
  CurvePosition at = line.SplineToCurveT(0.5f);
  EXPECT_EQ(at.curve, 1);
  EXPECT_NEAR(line.CurveToSplineT(at), 0.5f, 1e-4f);

  // On the quarter circle the middle is at 45 degrees.
  Spline arc = QuarterCircle(10.0f);
  float diagonal = 10.0f * std::sqrt(0.5f);
  ExpectNear(arc.EvaluatePosition(0.5f), {diagonal, 0, diagonal}, 0.01f);
  Vector3 tangent = arc.EvaluateTangent(0.5f).normalized();
  ExpectNear(tangent, Vector3(-1, 0, 1).normalized(), 1e-3f);
}

TEST(Spline, OpenEndsClampAndClosedSplinesWrap) {
  struct Case {
    bool closed;
    float t;
    Vector3 expected;
  };
  // A 2 x 2 square: each side is a quarter of the closed length, a third of the open one.
  const std::vector<Case> cases = {
      {false, -0.5f, {0, 0, 0}}, {false, 1.5f, {0, 0, 2}},   {false, 0.5f, {2, 0, 1}},
      {true, 0.25f, {2, 0, 0}},  {true, 1.25f, {2, 0, 0}},   {true, -0.75f, {2, 0, 0}},
      {true, 0.875f, {0, 0, 1}}, {true, -0.125f, {0, 0, 1}}, {true, 1.0f, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.closed ? "closed" : "open") + " at " + std::to_string(c.t));
    Spline square = Polyline({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}}, c.closed);
    // The side from the last knot back to the first is what a closed square adds.
    ASSERT_EQ(square.CurveCount(), c.closed ? 4 : 3);
    ExpectNear(square.EvaluatePosition(c.t), c.expected, 1e-3f);
  }
}

TEST(Spline, UpVectorFollowsTheKnotsAndStaysSquareToTheCurve) {
  // Knot rotations of identity: up is +Y along a flat curve.
  Spline arc = QuarterCircle(5.0f);
  for (float t : {0.0f, 0.3f, 1.0f}) ExpectNear(arc.EvaluateUpVector(t), Vector3::up(), 1e-4f);

  // A climbing line: up leans back so that it stays square to the line.
  Spline ramp = Polyline({{0, 0, 0}, {0, 1, 1}});
  Vector3 up = ramp.EvaluateUpVector(0.5f);
  EXPECT_NEAR(Vector3::Dot(up, ramp.EvaluateTangent(0.5f).normalized()), 0.0f, 1e-4f);
  ExpectNear(up, Vector3(0, 1, -1).normalized(), 1e-4f);

  // A roll of 90 degrees about the line at the far knot: up turns from +Y to -X over the way.
  Spline rolled({BezierKnot({0, 0, 0}), BezierKnot({0, 0, 4}, {}, {}, Quaternion::Euler(0, 0, 90))});
  ExpectNear(rolled.EvaluateUpVector(1.0f), {-1, 0, 0}, 1e-4f);
  ExpectNear(rolled.EvaluateUpVector(0.5f), Vector3(-1, 1, 0).normalized(), 1e-4f);
}

TEST(Spline, NearestPointTable) {
  struct Case {
    const char* name;
    Spline spline;
    Vector3 query;
    Vector3 nearest;
    float t;
  };
  float diagonal = 10.0f * std::sqrt(0.5f);
  const std::vector<Case> cases = {
      {"outside the arc at 45 degrees", QuarterCircle(10.0f), {20, 3, 20}, {diagonal, 0, diagonal}, 0.5f},
      {"inside the arc near its start", QuarterCircle(10.0f), {8, 0, 0}, {10, 0, 0}, 0.0f},
      {"beside a line", Polyline({{0, 0, 0}, {1, 0, 0}, {10, 0, 0}}), {7.5f, 0, -2}, {7.5f, 0, 0}, 0.75f},
      {"beyond the end of a line", Polyline({{0, 0, 0}, {10, 0, 0}}), {15, 0, 1}, {10, 0, 0}, 1.0f},
      {"near the seam of a closed square",
       Polyline({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}}, true),
       {-1, 0, 0.25f},
       {0, 0, 0.25f},
       0.96875f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NearestPoint found = GetNearestPoint(c.spline, c.query, 30, 2);
    ExpectNear(found.position, c.nearest, 0.01f);
    EXPECT_NEAR(found.t, c.t, 1e-3f);
    EXPECT_NEAR(found.distance, Vector3::Distance(c.query, c.nearest), 0.01f);
  }
}

TEST(Spline, KnotEditsReshapeAndReMeasure) {
  Spline line = Polyline({{0, 0, 0}, {10, 0, 0}});
  EXPECT_NEAR(line.GetLength(), 10.0f, 1e-3f);
  line.SetKnot(1, BezierKnot({20, 0, 0}));
  EXPECT_NEAR(line.GetLength(), 20.0f, 1e-3f);
  line.Add(BezierKnot({20, 0, 5}));
  EXPECT_NEAR(line.GetLength(), 25.0f, 1e-3f);
  line.Insert(0, BezierKnot({-5, 0, 0}));
  EXPECT_NEAR(line.GetLength(), 30.0f, 1e-3f);
  line.SetClosed(true);
  EXPECT_NEAR(line.GetLength(), 30.0f + std::sqrt(25.0f * 25.0f + 25.0f), 1e-2f);
  line.RemoveAt(3);
  line.SetClosed(false);
  EXPECT_NEAR(line.GetLength(), 25.0f, 1e-3f);
  EXPECT_EQ(line[0].Position, Vector3(-5, 0, 0));

  EXPECT_THROW(line.SetKnot(3, BezierKnot()), std::out_of_range);
  EXPECT_THROW(line.Insert(4, BezierKnot()), std::out_of_range);
  EXPECT_THROW(line.RemoveAt(-1), std::out_of_range);
  EXPECT_THROW((void)line.GetCurve(2), std::out_of_range);
  EXPECT_EQ(line.Count(), 3);
}

TEST(Spline, DegenerateSplinesEvaluateSafely) {
  Spline empty;
  EXPECT_EQ(empty.EvaluatePosition(0.5f), Vector3::zero());
  EXPECT_EQ(empty.GetLength(), 0.0f);
  Spline single = Polyline({{1, 2, 3}});
  EXPECT_EQ(single.EvaluatePosition(0.7f), Vector3(1, 2, 3));
  EXPECT_EQ(single.EvaluateTangent(0.7f), Vector3::zero());
  Spline point = Polyline({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
  EXPECT_EQ(point.EvaluatePosition(0.6f), Vector3(1, 1, 1));
  NearestPoint nearest = GetNearestPoint(point, {4, 5, 1});
  EXPECT_EQ(nearest.position, Vector3(1, 1, 1));
  EXPECT_NEAR(nearest.distance, 5.0f, 1e-4f);
  EXPECT_EQ(Polyline({{0, 0, 0}, {1, 0, 0}}).EvaluatePosition(std::nanf("")), Vector3::zero());
}

TEST(Spline, TransformedCarriesTheCurveThroughTheMatrix) {
  engine::Matrix4x4 matrix = engine::Matrix4x4::TRS({5, -1, 2}, Quaternion::Euler(10, 70, 0), {2, 2, 2});
  Spline arc = QuarterCircle(3.0f);
  Spline moved = Transformed(arc, matrix);
  for (float t : {0.0f, 0.25f, 0.6f, 1.0f}) {
    ExpectNear(moved.EvaluatePosition(t), matrix.MultiplyPoint3x4(arc.EvaluatePosition(t)), 1e-3f);
  }
  EXPECT_NEAR(CalculateLength(arc, matrix), 2.0f * arc.GetLength(), 1e-3f);
  // A stretch along one axis reshapes the curve: the handles are carried too, not only the knots.
  engine::Matrix4x4 stretch = engine::Matrix4x4::Scale({3, 1, 1});
  BezierCurve local = arc.GetCurve(0);
  BezierCurve carried = Transformed(arc, stretch).GetCurve(0);
  ExpectNear(carried.EvaluatePosition(0.3f), stretch.MultiplyPoint3x4(local.EvaluatePosition(0.3f)), 1e-4f);
}

TEST(SplinePath, RunsItsSplinesOneAfterAnother) {
  SplinePath path({Polyline({{0, 0, 0}, {4, 0, 0}}), Polyline({{4, 0, 0}, {4, 0, 12}})});
  EXPECT_NEAR(path.GetLength(), 16.0f, 1e-3f);
  EXPECT_FALSE(path.Closed());
  ExpectNear(path.EvaluatePosition(0.125f), {2, 0, 0}, 1e-3f);
  ExpectNear(path.EvaluatePosition(0.25f), {4, 0, 0}, 1e-3f);
  ExpectNear(path.EvaluatePosition(0.625f), {4, 0, 6}, 1e-3f);
  ExpectNear(path.EvaluatePosition(2.0f), {4, 0, 12}, 1e-3f);
  ExpectNear(path.EvaluateTangent(0.9f).normalized(), {0, 0, 1}, 1e-4f);
  NearestPoint nearest = GetNearestPoint(path, {5, 0, 9}, 30, 2);
  ExpectNear(nearest.position, {4, 0, 9}, 1e-2f);
  EXPECT_NEAR(nearest.t, 13.0f / 16.0f, 1e-3f);
  // One closed spline makes a closed path, which wraps.
  SplinePath loop({Polyline({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}}, true)});
  EXPECT_TRUE(loop.Closed());
  ExpectNear(loop.EvaluatePosition(1.25f), {2, 0, 0}, 1e-3f);
}

class Containers : public testkit::EngineFixture {};

TEST_F(Containers, EvaluateInWorldSpaceThroughTheTransform) {
  auto* object = engine::GameObject::Create("road");
  object->transform()->SetPosition({10, 0, -5});
  object->transform()->SetLocalEulerAngles({0, 90, 0});
  object->transform()->SetLocalScale({2, 2, 2});
  auto* container = object->AddComponent<SplineContainer>();
  container->SetSpline(Polyline({{0, 0, 0}, {0, 0, 3}}));
  // Local +z turned 90 degrees about y is world +x; scale 2.
  ExpectNear(container->EvaluatePosition(1.0f), {16, 0, -5}, 1e-4f);
  ExpectNear(container->EvaluateTangent(0.5f).normalized(), {1, 0, 0}, 1e-4f);
  ExpectNear(container->EvaluateUpVector(0.5f), {0, 1, 0}, 1e-4f);
  EXPECT_NEAR(container->CalculateLength(), 6.0f, 1e-3f);

  spline::Spline& second = container->AddSpline(Polyline({{0, 0, 3}, {4, 0, 3}}));
  spline::Spline& first = container->Spline();
  EXPECT_EQ(container->SplineCount(), 2);
  SplinePath path = container->Path();
  EXPECT_NEAR(container->CalculateLength(path), 14.0f, 1e-3f);
  EXPECT_NEAR(container->CalculateLength(1), 8.0f, 1e-3f);
  // Local (4, 0, 3) -> turned (3, 0, -4) -> scaled and moved (16, 0, -13).
  ExpectNear(container->EvaluatePosition(path, 1.0f), {16, 0, -13}, 1e-3f);
  ExpectNear(container->EvaluatePosition(1, 1.0f), {16, 0, -13}, 1e-3f);
  // References to the splines stay good as splines are added.
  container->AddSpline();
  EXPECT_EQ(&first, &container->Spline());
  EXPECT_EQ(&second, &container->GetSpline(1));
  container->RemoveSplineAt(2);
  EXPECT_THROW(container->GetSpline(2), std::out_of_range);
}

TEST_F(Containers, KnotEditsTellTheChangeListeners) {
  auto* container = engine::GameObject::Create("lane")->AddComponent<SplineContainer>();
  auto* other = engine::GameObject::Create("road")->AddComponent<SplineContainer>();
  std::vector<std::pair<int, SplineModification>> seen;
  std::vector<float> lengths;
  rx::Disposable watching = container->Changed().Subscribe([&](const SplineChange& change) {
    seen.emplace_back(change.knotIndex, change.modification);
    // Listeners already see the new shape.
    lengths.push_back(change.spline->GetLength());
  });
  int anyChanges = 0;
  rx::Disposable all = Spline::Changed().Subscribe([&](const SplineChange&) { ++anyChanges; });

  spline::Spline& lane = container->Spline();
  lane.Add(BezierKnot({0, 0, 0}));
  lane.Add(BezierKnot({0, 0, 5}));
  lane.SetKnot(1, BezierKnot({0, 0, 8}));
  lane.Insert(1, BezierKnot({0, 0, 2}));
  lane.SetClosed(true);
  lane.SetClosed(true);
  lane.RemoveAt(2);
  lane.SetKnots({BezierKnot({0, 0, 0}), BezierKnot({0, 0, 3})});
  other->Spline().Add(BezierKnot({1, 0, 0}));

  using M = SplineModification;
  EXPECT_EQ(seen, (std::vector<std::pair<int, SplineModification>>{{0, M::KnotInserted},
                                                                   {1, M::KnotInserted},
                                                                   {1, M::KnotModified},
                                                                   {1, M::KnotInserted},
                                                                   {-1, M::ClosedModified},
                                                                   {2, M::KnotRemoved},
                                                                   {-1, M::Default}}));
  const std::vector<float> expectedLengths = {0, 5, 8, 8, 16, 4, 6};
  ASSERT_EQ(lengths.size(), expectedLengths.size());
  for (std::size_t i = 0; i < lengths.size(); ++i) EXPECT_NEAR(lengths[i], expectedLengths[i], 1e-3f) << i;
  EXPECT_EQ(anyChanges, 8);

  // Once the container is gone its stream stays quiet, though the subscription is still held.
  engine::Object::Destroy(container->gameObject());
  Step();
  other->Spline().Add(BezierKnot({2, 0, 0}));
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(anyChanges, 9);
}

TEST_F(Containers, TheKeptPathFollowsEveryChangeOfTheSplines) {
  auto* container = engine::GameObject::Create("road")->AddComponent<SplineContainer>();
  container->SetSpline(Polyline({{0, 0, 0}, {0, 0, 3}}));
  const SplinePath& path = container->Path();
  EXPECT_EQ(&container->Path(), &path) << "asked again without a change, the same path";
  ExpectNear(container->EvaluatePosition(container->Path(), 1.0f), {0, 0, 3}, 1e-4f);

  container->Spline().SetKnot(1, BezierKnot(Vector3(0, 0, 5)));
  ExpectNear(container->EvaluatePosition(container->Path(), 1.0f), {0, 0, 5}, 1e-4f);
  container->AddSpline(Polyline({{0, 0, 5}, {2, 0, 5}}));
  EXPECT_EQ(container->Path().Splines().size(), 2u);
  ExpectNear(container->EvaluatePosition(container->Path(), 1.0f), {2, 0, 5}, 1e-4f);
  // A spline put in the place of a removed one is seen as new.
  container->RemoveSplineAt(1);
  container->AddSpline(Polyline({{0, 0, 5}, {0, 0, 9}}));
  ExpectNear(container->EvaluatePosition(container->Path(), 1.0f), {0, 0, 9}, 1e-4f);
  container->RemoveSplineAt(1);
  EXPECT_EQ(container->Path().Splines().size(), 1u);
}

TEST_F(Containers, TheKeptPathsLengthFollowsTheSplinesAndThePlacement) {
  engine::GameObject* object = engine::GameObject::Create("road");
  auto* container = object->AddComponent<SplineContainer>();
  container->SetSpline(Polyline({{0, 0, 0}, {0, 0, 3}}));
  EXPECT_NEAR(container->CalculateLength(container->Path()), 3.0f, 1e-3f);
  // A path held from before a change is still measured as it stands; the new one as the splines now are.
  const SplinePath& kept = container->Path();
  SplinePath copy = kept;
  container->Spline().SetKnot(1, BezierKnot(Vector3(0, 0, 5)));
  EXPECT_NEAR(container->CalculateLength(kept), 3.0f, 1e-3f);
  EXPECT_NEAR(container->CalculateLength(container->Path()), 5.0f, 1e-3f);
  EXPECT_NEAR(container->CalculateLength(copy), 3.0f, 1e-3f);
  object->transform()->SetLocalScale({2, 2, 2});
  EXPECT_NEAR(container->CalculateLength(container->Path()), 10.0f, 1e-3f);
  container->AddSpline(Polyline({{0, 0, 5}, {1, 0, 5}}));
  EXPECT_NEAR(container->CalculateLength(container->Path()), 12.0f, 1e-3f);
}

TEST_F(Containers, ALengthInAnotherSpaceIsTheTransformedCopysLengthToTheLastBit) {
  engine::GameObject* object = engine::GameObject::Create("turned");
  object->transform()->SetPosition({1, 2, 3});
  object->transform()->SetLocalEulerAngles({10, 35, 0});
  object->transform()->SetLocalScale({1.5f, 1, 0.75f});
  auto* container = object->AddComponent<SplineContainer>();
  std::vector<BezierKnot> knots{BezierKnot(Vector3(0, 0, 0)), BezierKnot(Vector3(1, 0, 2)),
                                BezierKnot(Vector3(3, 1, 2))};
  knots[1].TangentOut = {kCircleHandle, 0, 0};
  knots[1].TangentIn = {-kCircleHandle, 0, 0};
  container->SetSpline(Spline(knots, true));
  container->AddSpline(Polyline({{3, 1, 2}, {4, 0, 7}}));
  const engine::Matrix4x4 world = object->transform()->localToWorldMatrix();
  EXPECT_EQ(CalculateLength(container->Spline(), world), Transformed(container->Spline(), world).GetLength());
  EXPECT_EQ(container->CalculateLength(container->Path()), Transformed(container->Path(), world).GetLength());
}

}  // namespace
}  // namespace spline
