// The pedestrian's walk back and forth along her route, its stop after the leg under way, a new route replacing the
// old walk, and the pop-up loop.
#include <vector>

#include <gtest/gtest.h>

#include "game/puzzle/BehaviourScriptBase.h"
#include "game/puzzle/MoveScriptBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "tests/support/EngineFixture.h"

namespace Mobrix {
namespace {

using engine::Vector3;

// Lets a walker and a pop-up run frame by frame and compares where they stand with a timetable
// that follows from speed, distance and delays. Each test builds its component, starts it with one
// call, lets time pass and reads the transform. Visits turns a stretch of frames into the list of
// route points reached, so one comparison covers a whole walk.
class WalkerTest : public testkit::EngineFixture {
 protected:
  MoveScriptLady* Walker(float speed) {
    engine::ConstructionScope scope;
    auto* walker = engine::GameObject::Create("lady")->AddComponent<MoveScriptLady>();
    walker->speed = speed;
    return walker;
  }

  /// The route points the walker stands on, in order, sampled every frame for `seconds`.
  std::vector<int> Visits(MoveScriptLady* walker, const std::vector<Vector3>& route, float seconds) {
    std::vector<int> visits;
    const int frames = static_cast<int>(seconds / kFrame);
    for (int f = 0; f < frames; ++f) {
      Step();
      for (int i = 0; i < static_cast<int>(route.size()); ++i) {
        // A point counts as reached within 0.001 units. The index is entered once however many
        // frames the walker rests there, because an entry equal to the last one is dropped.
        if (Vector3::Distance(walker->transform()->position(), route[static_cast<std::size_t>(i)]) < 1e-3f &&
            (visits.empty() || visits.back() != i))
          visits.push_back(i);
      }
    }
    return visits;
  }
};

TEST_F(WalkerTest, WalksTheRouteBackAndForthFacingEachTarget) {
  const std::vector<Vector3> route{{0, 0, 0}, {2, 0, 0}, {2, 0, 1}};
  MoveScriptLady* walker = Walker(2.0f);
  walker->StartPath(route);
  EXPECT_EQ(walker->transform()->position(), route[0]) << "placed at the first point at once";
  EXPECT_NEAR(walker->transform()->forward().x, 1.0f, 1e-4f) << "faces the first target";
  // At speed 2 the legs take 1 s and 0.5 s, so 1.1 s falls on the second leg. The 6 s sampled
  // afterwards end at 7.1 s and hold arrivals at 1.5, 2, 3, 4, 4.5, 5, 6 and 7 s, which are the
  // eight entries expected.
  RunFor(1.1f);
  EXPECT_NEAR(walker->transform()->forward().z, 1.0f, 1e-4f) << "then the second";
  EXPECT_EQ(Visits(walker, route, 6.0f), (std::vector<int>{2, 1, 0, 1, 2, 1, 0, 1}));
}

TEST_F(WalkerTest, AStopEndsTheWalkAfterTheLegUnderWay) {
  const std::vector<Vector3> route{{0, 0, 0}, {4, 0, 0}};
  MoveScriptLady* walker = Walker(1.0f);
  walker->StartPath(route);
  RunFor(1.0f);
  walker->Stop();
  // The leg needs 4 s and 6 s have passed after this run; a walker that had turned back would be
  // at x 2.
  RunFor(5.0f);
  EXPECT_EQ(walker->transform()->position(), route[1]) << "the leg under way is finished";
  RunFor(5.0f);
  EXPECT_EQ(walker->transform()->position(), route[1]) << "and no other starts";
}

TEST_F(WalkerTest, ANewRouteEndsTheOldWalkLegAndAll) {
  // A pooled walker rented for the next board while a leg of the last one is under way.
  MoveScriptLady* walker = Walker(1.0f);
  walker->delay = 0.5f;
  walker->StartPath({{0, 0, 0}, {0, 0, 4}});
  RunFor(1.5f);
  walker->StartPath({{2, 0, 0}, {4, 0, 0}});
  // Looks at each frame, not just the end, since an old leg still running could pull the walker
  // aside for a moment.
  for (int f = 0; f < static_cast<int>(3.0f / kFrame); ++f) {
    Step();
    const Vector3 at = walker->transform()->position();
    ASSERT_NEAR(at.z, 0.0f, 1e-4f) << "left the new route toward the old one at x " << at.x;
    ASSERT_GE(at.x, 2.0f - 1e-4f);
  }
}

TEST_F(WalkerTest, ARouteOfOnePointOrAWalkerWithoutPaceStandsStill) {
  struct Case {
    std::vector<Vector3> route;
    float speed;
  };
  // The first route has no second point to walk to; the second has a leg of 2 units that speed 0
  // never covers.
  const Case cases[] = {{{{1, 0, 1}}, 1.0f}, {{{1, 0, 1}, {3, 0, 1}}, 0.0f}};
  for (const Case& c : cases) {
    MoveScriptLady* walker = Walker(c.speed);
    walker->StartPath(c.route);
    RunFor(2.0f);
    EXPECT_EQ(walker->transform()->position(), Vector3(1, 0, 1)) << c.route.size() << " points, speed " << c.speed;
  }
}

TEST_F(WalkerTest, PopUpGoesOutPausesAndComesBack) {
  BehaviourScriptThutTho* popUp = nullptr;
  {
    engine::ConstructionScope scope;
    popUp = engine::GameObject::Create("bin")->AddComponent<BehaviourScriptThutTho>();
    popUp->from = Vector3(0, -1, 0);
    popUp->to = Vector3(0, 0, 0);
    popUp->time = 0.5f;
    popUp->delayIn = 1.0f;
    popUp->delayOut = 0.25f;
  }
  popUp->StartAction();
  EXPECT_EQ(popUp->transform()->localPosition(), Vector3(0, -1, 0));
  // One loop is 0.5 s out, 1 s of waiting, 0.5 s back and a 0.25 s pause. The checks fall at 1 s,
  // during the wait, at 2 s, just back in, and at 2.6 s, which is 0.35 s into the next way out.
  RunFor(1.0f);
  EXPECT_EQ(popUp->transform()->localPosition(), Vector3(0, 0, 0)) << "out, and waiting";
  RunFor(1.0f);
  EXPECT_EQ(popUp->transform()->localPosition(), Vector3(0, -1, 0)) << "back in";
  RunFor(0.6f);
  EXPECT_GT(popUp->transform()->localPosition().y, -1.0f) << "out again after the short pause";
}

}  // namespace
}  // namespace Mobrix
