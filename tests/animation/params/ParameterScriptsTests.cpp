// Parameter scripts: the delayed switch-off, the back-and-forth movers' steps and first targets, the per-frame
// spin and the delayed animation trigger, which does nothing once its script is gone.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/params/DelayAnimationScript.h"
#include "animation/params/RotateParameterScript.h"
#include "animation/params/SetActiveParameterScript.h"
#include "animation/params/TweenParameterScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Animator.h"
#include "platform/math/Quaternion.h"
#include "tests/support/EngineFixture.h"

namespace paramtest {

using tovan::Point3Float;
using tovan::TweenType;

// Drives the scripts through `SetParam` or their own start calls, then steps frames of a chosen
// length and reads the object's state. In the parameter triple x is a delay in seconds; y is the
// speed for the movers and the sign that decides the switch-off. A mover with no delay takes its
// first step inside `SetParam`, with the delta time of the latest frame, so a `Step(0.1f)` has to
// come first for the expected positions to hold. At speed 10 such a frame is a step of 1 unit.
class ParameterScriptTest : public testkit::EngineFixture {
 protected:
  // Gives each script an object of its own. The script is live as soon as this returns, so fields
  // that matter at the enable have to be set inside a `ConstructionScope` instead.
  template <class S>
  S* Make() {
    return engine::GameObject::Create("script")->AddComponent<S>();
  }
  static float X(const engine::Transform* t) { return t->localPosition().x; }
};

TEST_F(ParameterScriptTest, SetActiveSwitchesOffOnlyForANegativeY) {
  struct Case {
    Point3Float para;
    bool offAtOnce;
    bool offAfterTwoSeconds;
  };
  const Case cases[] = {
      {{2.0f, 0.0f, 0.0f}, false, false}, {{2.0f, -1.0f, 0.0f}, false, true}, {{0.0f, -1.0f, 0.0f}, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.para.x << ", " << c.para.y);
    auto* script = Make<tovan::SetActiveParameterScript>();
    script->SetParam(c.para);
    // Checked before a frame runs: with a delay of 0 the object is already off when `SetParam`
    // returns.
    EXPECT_EQ(!script->gameObject()->activeSelf(), c.offAtOnce);
    // The checks at 1.9 s and 2.1 s close in on the 2 s delay from both sides.
    RunFor(1.9f);
    EXPECT_EQ(!script->gameObject()->activeSelf(), c.offAtOnce);
    RunFor(0.2f);
    EXPECT_EQ(!script->gameObject()->activeSelf(), c.offAfterTwoSeconds);
  }
}

TEST_F(ParameterScriptTest, AMoverCarriesTheRestOfItsStepBackTowardTheOtherEnd) {
  auto* mover = Make<tovan::TweenParameterScript>();
  mover->pos1 = {0.0f, 0.0f, 0.0f};
  mover->pos2 = {5.0f, 0.0f, 0.0f};
  mover->type = TweenType::FromPos2ToPos1;  // placed at pos2, toward pos1
  // Puts the mover away from pos2, so that 4 after the first step can only come from being placed
  // at 5.
  mover->gameObject()->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  Step(0.1f);  // the first step of SetParam uses this frame's delta time
  mover->SetParam({0.0f, 10.0f, 0.0f});
  EXPECT_FLOAT_EQ(X(mover->transform()), 4.0f) << "placed at pos2, then one step of 1 toward pos1";
  for (int i = 0; i < 3; ++i) Step(0.1f);
  EXPECT_NEAR(X(mover->transform()), 1.0f, 1e-4f);
  Step(0.1f);
  EXPECT_NEAR(X(mover->transform()), 0.0f, 1e-4f) << "exactly at the end: the whole step is used";
  Step(0.1f);
  // Arriving exactly on the end leaves nothing to carry over, so the turn shows one frame later:
  // 1, 0, then 1 again.
  EXPECT_NEAR(X(mover->transform()), 1.0f, 1e-4f) << "then heads for the old from";

  mover->transform()->SetLocalPosition({0.4f, 0.0f, 0.0f});
  auto* second = Make<tovan::TweenParameterScript>();
  second->pos1 = {0.0f, 0.0f, 0.0f};
  second->pos2 = {5.0f, 0.0f, 0.0f};
  second->type = TweenType::FromCurrentToPos2ThenPos1;  // toward pos1 first
  second->transform()->SetLocalPosition({0.4f, 0.0f, 0.0f});
  // From 0.4 a step of 1 reaches pos1 at 0 with 0.6 left over, which is spent toward pos2 in the
  // same step. Stopping at the end would give 0, and running on would give -0.6.
  second->SetParam({0.0f, 10.0f, 0.0f});
  EXPECT_NEAR(X(second->transform()), 0.6f, 1e-4f) << "0.4 short with a step of 1: to + 0.6 toward from";
  Step(0.1f);
  EXPECT_NEAR(X(second->transform()), 1.6f, 1e-4f);
}

TEST_F(ParameterScriptTest, FirstTargetsOfTheTwoMoversAndTheDelay) {
  struct Case {
    bool second;
    TweenType type;
    float expectedX;  // after one step of 1 unit from 2.5 between pos1 = 0 and pos2 = 5
  };
  // The two movers read the same type in opposite ways: from 2.5, `FromCurrentToPos1ThenPos2`
  // takes the first to 3.5, toward pos2, and the second to 1.5, toward pos1. Swapping one class
  // for the other therefore reverses the first leg.
  const Case cases[] = {{false, TweenType::FromCurrentToPos1ThenPos2, 3.5f},
                        {false, TweenType::FromCurrentToPos2ThenPos1, 1.5f},
                        {true, TweenType::FromCurrentToPos1ThenPos2, 1.5f},
                        {true, TweenType::FromCurrentToPos2ThenPos1, 3.5f},
                        {true, TweenType::FromPos1ToPos2, 1.0f}};
  // One step serves all the cases: no frame runs inside the loop, so each `SetParam` sees the same
  // 0.1 s.
  Step(0.1f);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.second ? "second, type " : "first, type ") << static_cast<int>(c.type));
    engine::GameObject* object = engine::GameObject::Create("mover");
    object->transform()->SetLocalPosition({2.5f, 0.0f, 0.0f});
    if (c.second) {
      auto* mover = object->AddComponent<tovan::TweenParameterScript2>();
      mover->pos2 = {5.0f, 0.0f, 0.0f};
      mover->type = c.type;
      mover->SetParam({0.0f, 10.0f, 0.0f});
    } else {
      auto* mover = object->AddComponent<tovan::TweenParameterScript>();
      mover->pos2 = {5.0f, 0.0f, 0.0f};
      mover->type = c.type;
      mover->SetParam({0.0f, 10.0f, 0.0f});
    }
    EXPECT_NEAR(X(object->transform()), c.expectedX, 1e-4f);
  }

  auto* delayed = Make<tovan::TweenParameterScript2>();
  delayed->resetStartPos = true;
  delayed->startPos = {2.0f, 0.0f, 0.0f};
  delayed->pos2 = {5.0f, 0.0f, 0.0f};
  delayed->defaultSpeed = 10.0f;
  // A y of 0 carries no speed, so the mover falls back on `defaultSpeed` once the 0.5 s are over.
  delayed->SetParam({0.5f, 0.0f, 0.0f});
  EXPECT_FLOAT_EQ(X(delayed->transform()), 2.0f) << "put at the start position, then waiting";
  RunFor(0.4f, 0.1f);
  EXPECT_FLOAT_EQ(X(delayed->transform()), 2.0f);
  RunFor(0.3f, 0.1f);
  EXPECT_GT(X(delayed->transform()), 2.0f);

  auto* wrong = Make<tovan::TweenParameterScript>();
  wrong->type = static_cast<TweenType>(7);
  // A type outside the known ones throws from `SetParam` itself, before a move starts.
  EXPECT_THROW(wrong->SetParam({0.0f, 1.0f, 0.0f}), std::out_of_range);
}

TEST_F(ParameterScriptTest, EqualEndsHoldTheMoverOnThePoint) {
  auto* mover = Make<tovan::TweenParameterScript>();
  mover->pos1 = mover->pos2 = {1.0f, 0.0f, 0.0f};
  Step(0.1f);
  // The step is 20 x 0.1 = 2 units between ends no distance apart. There is no direction to carry
  // the rest along, so the mover has to stay at 1 without dividing by the zero length.
  mover->SetParam({0.0f, 20.0f, 0.0f});
  RunFrames(4, 0.1f);
  EXPECT_FLOAT_EQ(X(mover->transform()), 1.0f);
}

TEST_F(ParameterScriptTest, TheSpinTurnsAFixedAngleEachFrameUntilDisabled) {
  auto* spinner = Make<tovan::RotateParameterScript>();
  spinner->SetParam({0.0f, 0.0f, 0.0f});
  Step();
  EXPECT_NEAR(spinner->transform()->eulerAngles().y, 4.0f, 1e-3f) << "delay 0: the first step turns";
  // Two frames of 0.5 s add 2 x 4 degrees to the first 4, just as two short frames would.
  RunFrames(2, 0.5f);  // the turn does not scale with frame time
  EXPECT_NEAR(spinner->transform()->eulerAngles().y, 12.0f, 1e-3f);
  spinner->gameObject()->SetActive(false);
  // Enabling again does not bring the spin back, so the angle stays at 12.
  spinner->gameObject()->SetActive(true);
  Step();
  EXPECT_NEAR(spinner->transform()->eulerAngles().y, 12.0f, 1e-3f) << "disabling ended it";

  auto* delayed = Make<tovan::RotateParameterScript>();
  delayed->SetParam({0.1f, 0.0f, 0.0f});
  RunFrames(2, 0.05f);
  EXPECT_NEAR(delayed->transform()->eulerAngles().y, 0.0f, 1e-3f);
  RunFrames(2, 0.05f);
  // Only a lower bound: how many 4 degree turns fit in depends on the frame in which the 0.1 s
  // delay ends.
  EXPECT_GT(delayed->transform()->eulerAngles().y, 1.0f);
}

TEST_F(ParameterScriptTest, TheAnimationTriggersAndTheAutoStart) {
  engine::GameObject* object = engine::GameObject::Create("animated");
  auto* animator = object->AddComponent<engine::Animator>();
  {
    // Holds the enable back until the animators and defaults are filled in; the auto start reads
    // them at that moment.
    engine::ConstructionScope scope;
    auto* script = object->AddComponent<tovan::DelayAnimationScript>();
    script->animators = {animator};
    script->autoStartDefault = true;
    script->defaultParams = {0.5f, 0.0f, 0.0f};
  }
  EXPECT_EQ(animator->calls(), (std::vector<std::string>{"SetTrigger idle"})) << "enabled: started from its defaults";
  RunFor(0.6f);
  EXPECT_EQ(animator->calls(), (std::vector<std::string>{"SetTrigger idle", "SetTrigger run"}));
}

TEST_F(ParameterScriptTest, ADelayedTriggerDoesNothingOnceItsScriptIsGone) {
  engine::GameObject* object = engine::GameObject::Create("animated");
  auto* animator = object->AddComponent<engine::Animator>();
  auto* script = object->AddComponent<tovan::DelayAnimationScript>();
  script->animators = {animator};
  script->SetDelay(0.5f);
  // Destroys only the script. The object and its animator live on, so a late "run" trigger would
  // still be recorded and seen.
  engine::Object::Destroy(script);
  RunFor(1.0f);
  EXPECT_EQ(animator->calls(), (std::vector<std::string>{"SetTrigger idle"}));
}

}  // namespace paramtest
