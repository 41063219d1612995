// Curve paths: headings, the timing tables of each kind, the traversal's advance rules, sampling by parameter, the
// Catmull-Rom sequence, and the guards on paths that cannot be set up.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/paths/BezierPathController.h"
#include "animation/paths/BezierTarget.h"
#include "animation/paths/CatmullRomPathController.h"
#include "animation/paths/LinearPathController.h"
#include "tests/support/EngineFixture.h"

namespace tovan {
namespace {

using engine::Vector3;

// Builds paths from knots, sets them up with a speed and checks the tables, positions and headings
// that follow. `SetUp` comes first, since it fills the timing tables that `AddTime` walks through;
// `AddTime` adds to the running time and returns the position there, while `GetAtPosAtT` takes a
// share of the whole path from 0 to 1. The linear kind times the knots' own segments, and the
// Bezier kind first turns its curve into samples and times those. Lengths are measured in the x-y
// plane, though positions keep their z. `Knots` leaves both handles at zero.
std::vector<BezierPointVector3> Knots(std::initializer_list<Vector3> at) {
  std::vector<BezierPointVector3> knots;
  for (Vector3 p : at) knots.push_back({p, Vector3::zero(), Vector3::zero()});
  return knots;
}

/// One Bezier segment whose handles lie at a third and two thirds: it moves at a constant pace.
std::vector<BezierPointVector3> Straight(Vector3 from, Vector3 to) {
  // Handles are stored as offsets from their own knot, so the second one is negative: from 0 to 3
  // the control points are 0, 1, 2 and 3, and the position is 3t.
  const Vector3 third = (to - from) / 3.0f;
  return {{from, Vector3::zero(), third}, {to, -third, Vector3::zero()}};
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class PathTest : public testkit::EngineFixture {};

// Degrees count counterclockwise from straight down: down is 0, right 90, up 180 and left 270.
struct HeadingCase {
  Vector3 to;
  float degrees;
};

TEST_F(PathTest, HeadingFollowsTheMoveInThePlane) {
  for (const HeadingCase& c : {HeadingCase{{1, 0, 0}, 90.0f}, HeadingCase{{0, 1, 0}, 180.0f},
                               HeadingCase{{-1, 0, 0}, 270.0f}, HeadingCase{{0, -1, 0}, 0.0f}}) {
    LinearPathController linear(Knots({{0, 0, 0}, c.to * 2.0f}));
    linear.SetUp(1.0f, true, 0);
    // Checked before a move is made: `SetUp` already turns the heading toward the first segment.
    EXPECT_NEAR(linear.zDegree, c.degrees, 1e-3f) << "set-up toward " << c.to.ToString();
    linear.AddTime(0.5f);
    EXPECT_NEAR(linear.zDegree, c.degrees, 1e-3f) << "traversal toward " << c.to.ToString();
    BezierPathController bezier(Knots({{0, 0, 0}, c.to * 2.0f}));
    bezier.SetUp(1.0f, true, 10);
    EXPECT_NEAR(bezier.zDegree, c.degrees, 1e-3f) << "Bezier toward " << c.to.ToString();
  }
}

TEST_F(PathTest, LinearTablesArePlanarAndTimedBySpeed) {
  // The z of the second knot is ignored by the lengths.
  LinearPathController path(Knots({{0, 0, 0}, {3, 4, 7}, {3, 8, 7}}));
  // At speed 2 the lengths 5 and 4 take 2.5 s and 2 s. Here `accumulatedTime[i]` is the time at
  // the end of segment i, so entry 1 is the total of 4.5.
  path.SetUp(2.0f, false, 0);
  ASSERT_EQ(path.lengths.size(), 2u);
  EXPECT_FLOAT_EQ(path.lengths[0], 5.0f);
  EXPECT_FLOAT_EQ(path.lengths[1], 4.0f);
  EXPECT_FLOAT_EQ(path.segmentTime[0], 2.5f);
  EXPECT_FLOAT_EQ(path.accumulatedTime[1], 4.5f);
  EXPECT_FLOAT_EQ(path.totalMoveTime, 4.5f);
  ExpectNear(path.GetAtPosAtT(1.0f), {3, 8, 7});
  ExpectNear(path.AddTime(5.0f), {3, 8, 7});  // clamped past the end
  EXPECT_TRUE(path.IsFinish());
  ExpectNear(path.RepeatTimer(), {0.6f, 0.8f, 1.4f});  // round again: 0.5 s into the first segment
  // The position was clamped at the end but the running time was not: it stood at 5, and the 0.5 s
  // beyond 4.5 are carried into the next round. A looping mover thus loses no time at the seam.
  EXPECT_FLOAT_EQ(path.deltaTime, 0.5f);
  EXPECT_FALSE(path.IsFinish());
}

TEST_F(PathTest, BaseAdvancesOnlyPastTheSegmentEndWhileBezierAdvancesAtIt) {
  LinearPathController linear(Knots({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
  linear.SetUp(1.0f, false, 0);
  linear.AddTime(1.0f);
  // The base `index` is the segment being travelled and stays 0 exactly at the segment's end.
  EXPECT_EQ(linear.index, 0);
  linear.AddTime(0.001f);
  EXPECT_EQ(linear.index, 1);

  BezierPathController bezier(Knots({{0, 0, 0}, {1, 0, 0}}));
  bezier.SetUp(1.0f, false, 4);
  ASSERT_EQ(bezier.positions().size(), 5u);
  // In the Bezier tables entry i belongs to sample i, and `index` is the sample being approached,
  // so it starts at 1. Taking the time from the table hits the boundary exactly, without rounding.
  const float firstEnd = bezier.accumulatedTime[1];
  bezier.AddTime(firstEnd);
  EXPECT_EQ(bezier.index, 2);
}

TEST_F(PathTest, BezierResamplesByEstimatedLengthAndTravelsAtSpeed) {
  BezierPathController path(Knots({{0, 0, 0}, {2, 0, 0}}));
  // With zero handles the curve itself eases in and out, but the timing comes from the lengths: 2
  // units at speed 4 take 0.5 s.
  path.SetUp(4.0f, false, 10);
  ASSERT_EQ(path.positions().size(), 21u);  // ceiling(2 x 10) + 1 collinear samples
  EXPECT_NEAR(path.totalMoveTime, 0.5f, 1e-5f);
  ExpectNear(path.AddTime(0.25f), {1, 0, 0});
  ExpectNear(path.AddTime(1.0f), {2, 0, 0});  // rests on the last sample
  ExpectNear(path.GetAtPosAtT(1.0f), {2, 0, 0});
  // Sampling by parameter discards the running traversal.
  path.AddTime(0.1f);
  path.GetAtPosAtT(0.5f);
  // The parameter 0.5 of a 0.5 s path has replaced the running time with 0.25 s. Code that samples
  // a Bezier path in mid-travel has to restore its place afterwards.
  EXPECT_NEAR(path.deltaTime, 0.25f, 1e-6f);
}

TEST_F(PathTest, BaseSamplingByParameterLeavesTheTraversal) {
  LinearPathController path(Knots({{0, 0, 0}, {4, 0, 0}}));
  path.SetUp(1.0f, false, 0);
  path.AddTime(1.0f);
  ExpectNear(path.GetAtPosAtT(0.75f), {3, 0, 0});
  // Unlike the Bezier kind, the base computes the sample on the side, and the running time stays
  // at 1 s.
  EXPECT_FLOAT_EQ(path.deltaTime, 1.0f);
}

TEST_F(PathTest, BezierSegmentOfNoLengthAddsNoSamples) {
  BezierPathController path(Knots({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}));
  path.SetUp(1.0f, false, 10);
  // The coincident first pair adds nothing; the unit segment gives 10 samples after the starting
  // one.
  EXPECT_EQ(path.positions().size(), 11u);
}

TEST_F(PathTest, BezierOfOneSampleStandsOnItAndIsFinished) {
  BezierPathController path(Knots({{2, 3, 0}, {2, 3, 0}}));
  path.SetUp(1.0f, true, 10);
  ASSERT_EQ(path.positions().size(), 1u);
  ExpectNear(path.AddTime(0.1f), {2, 3, 0});
  ExpectNear(path.GetAtPosAtT(0.5f), {2, 3, 0});
  // With one sample there is no segment to travel, so the path counts as finished from the start.
  EXPECT_TRUE(path.IsFinish());
}

TEST_F(PathTest, ZeroLengthStepsStandAtTheirEnd) {
  // Coincident knots give a segment of no time (base) and repeated samples (Bezier): no division by zero.
  LinearPathController linear(Knots({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}}));
  linear.SetUp(1.0f, false, 0);
  // The first segment lasts 0 s, so its progress would be 0 / 0; it has to give the segment's end
  // instead.
  ExpectNear(linear.AddTime(0.0f), {0, 0, 0});
  ExpectNear(linear.AddTime(1.0f), {1, 0, 0});

  // A curve that doubles back onto one point: its two middle samples coincide.
  std::vector<BezierPointVector3> knots{{{0, 0, 0}, {}, {1, 0, 0}}, {{0, 0, 0}, {1, 0, 0}, {}}};
  BezierPathController bezier(knots);
  bezier.SetUp(1.0f, false, 1);
  for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    // The curve moves only along x, so that is where a division by a step of no time would show as
    // NaN.
    const Vector3 p = bezier.GetAtPosAtT(t);
    EXPECT_FALSE(std::isnan(p.x)) << t;
  }
}

TEST_F(PathTest, PathsThatCannotBeSetUpAreLoggedAndStandStill) {
  struct Case {
    std::vector<BezierPointVector3> knots;
    float speed;
    const char* error;
  };
  for (const Case& c : {Case{Knots({{1, 1, 0}}), 1.0f, "a path needs at least two points"},
                        Case{Knots({}), 1.0f, "a path needs at least two points"},
                        Case{Knots({{1, 1, 0}, {2, 1, 0}}), 0.0f, "a path needs a speed above 0"},
                        Case{Knots({{1, 1, 0}, {2, 1, 0}}), -1.0f, "a path needs a speed above 0"}}) {
    LinearPathController linear(c.knots);
    BezierPathController bezier(c.knots);
    linear.SetUp(c.speed, true, 10);
    bezier.SetUp(c.speed, true, 10);
    // Two messages, one from each controller; the log is then cleared so that the next case counts
    // its own.
    EXPECT_EQ(log().Messages(engine::LogType::Error), std::vector<std::string>(2, c.error));
    log().Clear();
    // A path without knots has no first point to stand on and answers with zero.
    const Vector3 origin = c.knots.empty() ? Vector3::zero() : c.knots.front().point;
    for (BasePathController* path :
         {static_cast<BasePathController*>(&linear), static_cast<BasePathController*>(&bezier)}) {
      ExpectNear(path->AddTime(0.5f), origin);
      ExpectNear(path->GetAtPosAtT(1.0f), origin);
      // Finished at once, so a caller that waits for the end of a refused path does not wait
      // forever.
      EXPECT_TRUE(path->IsFinish());
    }
  }
}

TEST_F(PathTest, CatmullRomSequenceEndsEachSegmentOnItsNode) {
  const std::vector<Vector3> nodes{{0, 0, 0}, {2, 1, 0}, {4, 0, 0}};
  std::vector<Vector3> points;
  for (Vector3 p : CatmullRomPathController::NewCatmullRom(nodes, 4, false)) points.push_back(p);
  // The first node, then for each of the two segments 4 inner points and its end node: 1 + 2 x 5 =
  // 11. Nodes therefore stand at every fifth place.
  ASSERT_EQ(points.size(), 11u);
  EXPECT_EQ(points[0], nodes[0]);
  EXPECT_EQ(points[5], nodes[1]);
  EXPECT_EQ(points[10], nodes[2]);
  // A second enumeration starts from the beginning; a looping one goes on round the nodes.
  const CatmullRomSequence looping = CatmullRomPathController::NewCatmullRom(nodes, 1, true);
  int count = 0;
  std::vector<Vector3> round;
  for (Vector3 p : looping) {
    round.push_back(p);
    // The looping sequence starts another round after the closing segment, so the loop has to be
    // left by hand. With 1 inner point a segment adds 2 points, which puts the nodes at places 0,
    // 2, 4 and 6.
    if (++count == 8) break;
  }
  EXPECT_EQ(round[2], nodes[1]);
  EXPECT_EQ(round[6], nodes[0]);  // the closing segment ends back on node 0
  EXPECT_EQ(*looping.begin(), nodes[0]);
}

TEST_F(PathTest, CatmullRomGenericFormConvertsNodes) {
  struct Node {
    float x;
  };
  const std::vector<Node> nodes{{0}, {1}};
  std::vector<Vector3> points;
  for (Vector3 p : CatmullRomPathController::NewCatmullRom<Node>(
           nodes, [](const Node& n) { return Vector3(n.x, 0, 0); }, 1, false))
    points.push_back(p);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[2], Vector3(1, 0, 0));
  // One node makes no segment, so the sequence is empty and does not even give that node. The
  // empty converter passed here is never called.
  EXPECT_TRUE(CatmullRomPathController::NewCatmullRom<Node>({nodes[0]}, {}, 1, false).begin() == std::default_sentinel);
}

TEST_F(PathTest, SampledLengthsSkipTheEndsOfTheSegment) {
  // 199 samples at k / 200: on segments moving at a constant pace the polyline runs from 1/200 to 199/200 of
  // the way, 2 units long in the plane.
  CatmullRomPathController catmull(Knots({{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}, {4, 0, 0}}));
  // The neighbours of segment 1 lie at the same spacing as its ends, so the spline runs at an even
  // pace and the length comes to 1.98.
  EXPECT_NEAR(catmull.GetLength(1), 2.0f * 198.0f / 200.0f, 1e-4f);
  BezierPathController bezier(Straight({0, 0, 0}, {2, 0, 5}));
  EXPECT_NEAR(bezier.GetLength(0), 2.0f * 198.0f / 200.0f, 1e-4f);  // planar: z ignored
  EXPECT_NEAR(bezier.GetLength2(0), bezier.GetLength(0), 0.0f);
}

TEST_F(PathTest, BezierResumesAfterTheNearestSample) {
  BezierPathController path(Straight({0, 0, 0}, {1, 0, 0}));
  path.SetUp(1.0f, false, 10);
  path.StartAtPosition({0.31f, 0, 5});  // planar: z ignored
  // Samples lie 0.1 apart, so 0.31 is nearest to sample 3. Travel resumes at that sample's time
  // and heads for the next one, 4.
  EXPECT_EQ(path.index, 4);
  EXPECT_NEAR(path.deltaTime, path.accumulatedTime[3], 1e-6f);
  path.StartAtPosition({9, 0, 0});
  // Beyond the end the nearest sample is the last, 10, and the index stays on it instead of
  // running past the table.
  EXPECT_EQ(path.index, 10);
}

TEST_F(PathTest, OnlyTheBezierKindResumesAtAPosition) {
  LinearPathController linear(Knots({{0, 0, 0}, {1, 0, 0}}));
  CatmullRomPathController catmull(Knots({{0, 0, 0}, {1, 0, 0}}));
  // The other kinds throw when asked to resume, so a caller holding a base pointer has to know
  // which kind it has.
  EXPECT_THROW(linear.StartAtPosition({}), std::logic_error);
  EXPECT_THROW(catmull.StartAtPosition({}), std::logic_error);
}

TEST_F(PathTest, TargetBuildsAThreeKnotPathEndingOnItsTarget) {
  BezierTargetPos2 target;
  target.start0 = {0, 0, 0};
  target.pos1 = {1, 1, 0};
  target.pos2 = {2, 0, 0};
  const auto path = target.GetPath({-1, 0, 0});
  ASSERT_EQ(path->Count(), 3);
  // The path begins at the position given to `GetPath`, not at `start0`.
  EXPECT_EQ(path->GetPositionAtPoint(0), Vector3(-1, 0, 0));
  ExpectNear(path->GetAtPosAtT(1.0f), {2, 0, 0});
  // The samples exist already, so `GetPath` hands back a path that has been set up.
  EXPECT_GT(path->positions().size(), 20u);
}

TEST_F(PathTest, KnotTextAndArcEstimate) {
  // As offsets, the handles give the control points (1, 0) and (1, 1), hence the polygon sides 1,
  // 1 and sqrt(2) below.
  const BezierPointVector3 a{{0, 0, 0}, {}, {1, 0, 0}};
  const BezierPointVector3 b{{2, 0, 0}, {-1, 1, 0}, {}};
  EXPECT_EQ(a.ToStr(), "(0.00, 0.00, 0.00) (0.00, 0.00, 0.00) (1.00, 0.00, 0.00)");
  // chord 2, polygon 1 + 1 + sqrt(2)
  EXPECT_NEAR(BezierPointVector3::EstimateArcLength(a, b), (2.0f + 2.0f + std::sqrt(2.0f)) / 2.0f, 1e-5f);
  // `a` is const, so the moved knot is a new one and `a` keeps its place.
  EXPECT_EQ(a.AddPos({0, 3, 0}).point, Vector3(0, 3, 0));
}

TEST_F(PathTest, GizmosOfEachKind) {
  std::vector<BezierPointVector3> knots{{{0, 0, 0}, {}, {1, 0, 0}}, {{2, 0, 0}, {0, 1, 0}, {}}};
  BezierPathController bezier(knots);
  std::vector<Vector3> line;
  float length = 0;
  bezier.GizmoPath(line, length, 4);
  EXPECT_EQ(line.size(), 4u);  // the first knot and three inner points
  EXPECT_GT(length, 0.0f);
  EXPECT_EQ(bezier.GizmoLine().size(), 2u);
  LinearPathController linear(Knots({{0, 0, 0}, {3, 4, 0}}));
  // The same `line` and `length` go through all three calls, and the exact results show that each
  // call starts them afresh. The linear kind needs no inner points and gives just its two knots,
  // whatever count is passed.
  linear.GizmoPath(line, length, 4);
  EXPECT_EQ(line.size(), 2u);
  EXPECT_FLOAT_EQ(length, 5.0f);
  CatmullRomPathController catmull(Knots({{0, 0, 0}, {3, 4, 0}}));
  catmull.GizmoPath(line, length, 4);
  // The first knot, 4 inner points and the last knot; unlike the Bezier line, this one includes
  // its end.
  EXPECT_EQ(line.size(), 6u);
  EXPECT_NEAR(length, 5.0f, 1e-4f);
}

}  // namespace
}  // namespace tovan
