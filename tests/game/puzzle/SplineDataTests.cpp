// Spline knot records: quarter turns, mirroring and reversal, their stored form, and the copy between containers.
#include <gtest/gtest.h>

#include "game/puzzle/SplineData.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace Mobrix {
namespace {

using engine::Vector3;

// Compares knot records before and after turning, mirroring, reversing and storing them, and
// checks the copy from one spline container to another. The record operations return new values,
// so the source knot can be shared by several tests. Exact equality is used where the arithmetic
// is simple, and this tolerance where angles have gone through a rotation conversion.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Position and both angles are non-zero and the height is 2, so a dropped or swapped component
// shows. The two tangents are exact opposites.
const KnotData kKnot{{1, 2, 3}, {10, 30, 0}, {0.5f, 0, -1}, {-0.5f, 0, 1}};

TEST(KnotData, AQuarterTurnLaysTheKnotOnTheGroundAndFourComeBack) {
  const KnotData once = kKnot.Rotate90();
  // A turn maps (x, y, z) to (z, 0, -x), so (1, 2, 3) becomes (3, 0, -1), and 90 is taken off the
  // yaw: 30 becomes -60.
  EXPECT_EQ(once.position, Vector3(3, 0, -1));
  EXPECT_EQ(once.rotation, Vector3(10, -60, 0));
  // Each tangent comes back negated, so an even number of turns restores both.
  EXPECT_EQ(once.tangleIn, Vector3(-0.5f, 0, 1));
  EXPECT_EQ(once.tangleOut, Vector3(0.5f, 0, -1));

  const KnotData four = kKnot.Rotate90().Rotate90().Rotate90().Rotate90();
  // The position passes through (3, 0, -1), (-1, 0, -3) and (-3, 0, 1) on its way back; the height
  // lost in the first turn does not return.
  EXPECT_EQ(four.position, Vector3(1, 0, 3));
  EXPECT_EQ(four.tangleIn, kKnot.tangleIn);
  EXPECT_EQ(four.tangleOut, kKnot.tangleOut);
  // The yaw is not wrapped into a single circle: four turns leave 30 - 360 = -330, the same
  // heading under another number.
  EXPECT_EQ(four.rotation, Vector3(10, 30 - 360, 0));
}

TEST(KnotData, AFlipMirrorsPositionAndRotationAndKeepsTheTangents) {
  const KnotData flipped = KnotData{{1, 2, 3}, {0, 30, 0}, {1, 0, 0}, {0, 0, 1}}.Flip();
  EXPECT_EQ(flipped.position, Vector3(-1, 0, 3));
  // Mirroring across x turns a yaw of 30 into -30, which is reported as 330.
  ExpectNear(flipped.rotation, {0, 330, 0});
  EXPECT_EQ(flipped.tangleIn, Vector3(1, 0, 0));
  EXPECT_EQ(flipped.tangleOut, Vector3(0, 0, 1));
  // Mirroring twice gives back the rotation, whatever angles represent it.
  const engine::Quaternion back = engine::Quaternion::Euler(kKnot.Flip().Flip().rotation);
  // A quaternion and its negation are the same rotation, so the absolute dot product is compared
  // with 1.
  EXPECT_NEAR(std::abs(engine::Quaternion::Dot(back, engine::Quaternion::Euler(kKnot.rotation))), 1.0f, 1e-5f);
}

TEST(SplineData, ReversingRunsTheKnotsLastToFirstEachTurnedAround) {
  const SplineData data{{KnotData{{0, 0, 0}, {0, 0, 0}, {}, {}}, KnotData{{1, 0, 0}, {0, 90, 0}, {}, {}}}};
  const SplineData reversed = data.Reverse();
  ASSERT_EQ(reversed.knots.size(), 2u);
  EXPECT_EQ(reversed.knots[0].position, Vector3(1, 0, 0));
  // Each knot gains half a turn: the last one's 90 becomes 270, and the first one's 0 becomes 180
  // below.
  EXPECT_EQ(reversed.knots[0].rotation.y, 270.0f);
  EXPECT_EQ(reversed.knots[1].position, Vector3(0, 0, 0));
  EXPECT_EQ(reversed.knots[1].rotation.y, 180.0f);
  // The two ways of reversing must agree knot for knot.
  EXPECT_EQ(data.ReverseData().ToList(), reversed.knots);
}

TEST(SplineSerializeData, TheFirstSplineIsMadeOnFirstUseAndStoredByName) {
  SplineSerializeData data;
  // Merely reading the spline adds an empty first entry, so this call has to come before the size
  // check.
  EXPECT_TRUE(data.Spline().empty());
  ASSERT_EQ(data.splines.size(), 1u);
  data.SetSpline({kKnot});
  const engine::Json json = tovan::ToStoredJson(data);
  // The text pins the stored names and their order, including tangleIn and tangleOut; renaming a
  // field would change the saved form. The single entry also shows that setting the spline
  // replaced the empty one instead of adding a second.
  EXPECT_EQ(json.dump(),
            R"({"splines":[{"knots":[{"position":{"x":1.0,"y":2.0,"z":3.0},"rotation":{"x":10.0,"y":30.0,"z":0.0},)"
            R"("tangleIn":{"x":0.5,"y":0.0,"z":-1.0},"tangleOut":{"x":-0.5,"y":0.0,"z":1.0}}]}]})");
  SplineSerializeData read;
  ASSERT_TRUE(tovan::FromStoredJson(read, json).ok());
  EXPECT_EQ(read.Spline(), data.Spline());
}

class SplineToolCreatorTest : public testkit::EngineFixture {};

TEST_F(SplineToolCreatorTest, CreateCopiesTheFirstSplineOpenAndWithoutRotations) {
  auto* source = engine::GameObject::Create("source")->AddComponent<spline::SplineContainer>();
  auto* target = engine::GameObject::Create("target")->AddComponent<spline::SplineContainer>();
  spline::Spline closed;
  // Both knots have a non-zero rotation and the spline is closed, so the copy must visibly drop
  // all of this while keeping positions and tangents.
  closed.Add({{0, 0, 0}, {0, 0, -1}, {0, 0, 1}, engine::Quaternion::Euler(0, 90, 0)});
  closed.Add({{2, 0, 0}, {-1, 0, 0}, {1, 0, 0}, engine::Quaternion::Euler(0, 45, 0)});
  closed.SetClosed(true);
  source->SetSpline(closed);
  auto* tool = engine::GameObject::Create("tool")->AddComponent<SplineToolCreator>();
  tool->splineContainer = source;
  tool->thisContainer = target;

  tool->Create(3);

  const spline::Spline& copy = target->Spline();
  EXPECT_FALSE(copy.Closed());
  ASSERT_EQ(copy.Knots().size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(copy.Knots()[i].Position, closed.Knots()[i].Position);
    EXPECT_EQ(copy.Knots()[i].TangentIn, closed.Knots()[i].TangentIn);
    EXPECT_EQ(copy.Knots()[i].TangentOut, closed.Knots()[i].TangentOut);
    EXPECT_EQ(copy.Knots()[i].Rotation, engine::Quaternion::identity());
  }

  // With a container missing, Create logs a problem and returns without throwing.
  tool->thisContainer = nullptr;
  tool->Create(0);
  EXPECT_EQ(log().Problems(), std::vector<std::string>{"SplineToolCreator: set both containers before Create"});
}

}  // namespace
}  // namespace Mobrix
