// Animator: triggers and end-of-state transitions of a declared state machine, parameters, and the call record.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/render/Animator.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;

// Builds a three-state animator and drives it frame by frame, checking which state it is in after
// each update. Setting a trigger only marks it; the next Step picks a transition and uses the
// trigger up. The second test reads and writes the declared parameters, then compares the warnings
// and the recorded calls. Each test gets a new controller and animator, as SetUp runs before it.
class Animators : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto controller = std::make_shared<AnimatorController>();
    // After name and type come the float, int and bool defaults in that order, so "lane" starts at
    // 3 and "walking" at true.
    controller->parameters = {{"run", Type::Trigger},
                              {"hit", Type::Trigger},
                              {"walking", Type::Bool, 0, 0, true},
                              {"lane", Type::Int, 0, 3},
                              {"pace", Type::Float, 1.5f}};
    controller->states = {{"idle", 1.0f}, {"run", 0.5f}, {"hit", 0.25f}};
    // Order matters: when several transitions could fire, the earlier one is taken. Run has no way
    // out of its own, so only the hit transition leaves it.
    controller->transitions = {{"", "hit", "hit"}, {"idle", "run", "run"}, {"hit", "idle", ""}};
    animator = GameObject::Create("walker")->AddComponent<Animator>();
    animator->runtimeAnimatorController = controller;
  }

  Animator* animator = nullptr;
};

TEST_F(Animators, TriggersMoveTheStateAtTheNextUpdateAndAreUsedUp) {
  EXPECT_EQ(animator->currentStateName(), "idle");
  animator->SetTrigger("run");
  EXPECT_TRUE(animator->IsInState("idle"));
  Step();
  EXPECT_TRUE(animator->IsInState("run"));
  animator->SetTrigger("run");
  Step();
  EXPECT_TRUE(animator->IsInState("run")) << "no transition from run uses it: it stays set";

  animator->SetTrigger("hit");
  Step();
  EXPECT_TRUE(animator->IsInState("hit")) << "the any-state transition comes first in the list";
  // Hit lasts 0.25 s, which is 16 frames of 1/64 s. The frame that entered it does not count, so
  // after 15 more it still plays and the next one ends it.
  RunFrames(15);
  EXPECT_TRUE(animator->IsInState("hit"));
  Step();
  EXPECT_TRUE(animator->IsInState("idle")) << "a quarter second played: back to idle";
  Step();
  EXPECT_TRUE(animator->IsInState("run")) << "the run trigger left set earlier is used now";

  animator->Play("idle");
  animator->SetTrigger("run");
  animator->ResetTrigger("run");
  Step();
  EXPECT_TRUE(animator->IsInState("idle"));
}

TEST_F(Animators, ParametersAndTheRecordOfCalls) {
  EXPECT_TRUE(animator->GetBool("walking"));
  EXPECT_EQ(animator->GetInteger("lane"), 3);
  EXPECT_FLOAT_EQ(animator->GetFloat("pace"), 1.5f);
  animator->SetBool("walking", false);
  animator->SetInteger("lane", 2);
  animator->SetFloat("pace", 0.25f);
  // "lane" is an Int, so this write is refused with a warning and the value stays 2.
  animator->SetFloat("lane", 9.0f);
  animator->SetTrigger("jump");
  animator->Play("fly");
  EXPECT_FALSE(animator->GetBool("walking"));
  EXPECT_EQ(animator->GetInteger("lane"), 2);
  EXPECT_FLOAT_EQ(animator->GetFloat("pace"), 0.25f);
  EXPECT_EQ(log().Messages(LogType::Warning),
            (std::vector<std::string>{"SetFloat: the animator has no float parameter named \"lane\"",
                                      "SetTrigger: the animator has no trigger parameter named \"jump\"",
                                      "Play: the animator has no state named \"fly\""}));

  // What a caller resetting every trigger does: walk the declared parameters.
  for (const auto& parameter : animator->parameters()) {
    if (parameter.type == Type::Trigger) animator->ResetTrigger(parameter.name);
  }
  // Refused calls are recorded too, while the getters leave no entry.
  EXPECT_EQ(animator->calls(), (std::vector<std::string>{"SetBool walking False", "SetInteger lane 2",
                                                         "SetFloat pace 0.25", "SetFloat lane 9", "SetTrigger jump",
                                                         "Play fly", "ResetTrigger run", "ResetTrigger hit"}));
  // With the 8 calls above this makes 308; the record stops at its limit and keeps the newest at
  // the back.
  for (int i = 0; i < 300; ++i) animator->SetInteger("lane", i);
  EXPECT_EQ(animator->calls().size(), Animator::kRecordedCalls);
  EXPECT_EQ(animator->calls().back(), "SetInteger lane 299");
}

}  // namespace
}  // namespace engine
