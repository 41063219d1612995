// Action scripts: the index and delay of a start, self-start at creation or enable, and the list invoker that
// plays animators one after another.
#include <vector>

#include <gtest/gtest.h>

#include "animation/base/BaseActionScript.h"
#include "animation/base/ListActionScriptInvoker.h"
#include "platform/engine/Object.h"
#include "tests/animation/base/AnimatorTestKit.h"

namespace animtest {
namespace {

using tovan::AutoApplyWhen;

// Stands in for a real action and notes setIndex at the moment the action runs, not when the start
// was asked for. That difference is what the delay tests observe. The using line brings back the
// overload that takes an index, which overriding StartAction() would otherwise hide.
class Recording : public tovan::BaseActionScript {
 public:
  TOVAN_TYPE(Recording, tovan::BaseActionScript)
  /// setIndex at each run of the action.
  std::vector<int> runs;
  using BaseActionScript::StartAction;
  void StartAction() override { runs.push_back(setIndex); }
  void Prepare() override {}
};

class ActionScripts : public AnimatorFixture {};

TEST_F(ActionScripts, AnIndexedStartRunsAtOnceOrAfterItsDelayWithTheLastIndex) {
  Recording* now = Make<Recording>();
  now->StartAction(5);
  // With no delay the action has run inside the call; no frame was stepped.
  EXPECT_EQ(now->runs, (std::vector<int>{5}));

  Recording* later = Make<Recording>([](Recording& r) { r.delayAction = 0.5f; });
  later->StartAction(1);
  RunFor(0.25f);
  // Both starts stay pending, due at 0.5 s and 0.75 s, and share the one setIndex, so this call
  // changes what the first will see.
  later->StartAction(2);
  EXPECT_TRUE(later->runs.empty());
  RunFor(0.25f + 2 * kFrame);
  EXPECT_EQ(later->runs, (std::vector<int>{2})) << "the first start sees the index given since";
  RunFor(0.25f + 2 * kFrame);
  EXPECT_EQ(later->runs, (std::vector<int>{2, 2}));

  Recording* deferred = Make<Recording>();
  deferred->StartWithDelay(3);
  EXPECT_TRUE(deferred->runs.empty()) << "never inside the call";
  RunFrames(2);
  EXPECT_EQ(deferred->runs, (std::vector<int>{3}));
}

// The script is destroyed with its start still pending, and the run goes well past the 0.2 s
// delay. A callback that outlived its script would surface as a logged problem.
TEST_F(ActionScripts, ADelayedStartDiesWithItsScript) {
  Recording* script = Make<Recording>([](Recording& r) { r.delayAction = 0.2f; });
  script->StartAction(1);
  engine::Object::Destroy(script->gameObject());
  RunFor(0.5f);
  EXPECT_TRUE(log().Problems().empty());
}

TEST_F(ActionScripts, SelfStartRunsOnceAtCreationOrOnEveryEnable) {
  struct Case {
    AutoApplyWhen when;
    size_t runsAfterThreeReenables;
  };
  // Enable counts the creation too: 1 + 3 re-enables = 4. applyWhen is set in the callback because
  // Make already triggers both the awake and the first enable.
  for (const Case& c : {Case{AutoApplyWhen::None, 0}, Case{AutoApplyWhen::Awake, 1}, Case{AutoApplyWhen::Enable, 4}}) {
    Recording* script = Make<Recording>([&](Recording& r) { r.applyWhen = c.when; });
    for (int i = 0; i < 3; ++i) {
      script->gameObject()->SetActive(false);
      script->gameObject()->SetActive(true);
    }
    EXPECT_EQ(script->runs.size(), c.runsAfterThreeReenables) << static_cast<int>(c.when);
  }
}

TEST_F(ActionScripts, TheListInvokerHidesEveryAnimatorThenPlaysEachInTurn) {
  auto shownProbe = [](Probe& p) { p.settings.deactiveAfterOut = false; };
  Probe* first = Make<Probe>(shownProbe, "First");
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  Probe* child = Make<Probe>(shownProbe, "Child", parent->transform());
  // A child of the parent that must be passed over: the invoker collects two animators, not three.
  Make<Recording>({}, "Not an animator", parent->transform());
  tovan::ListActionScriptInvoker* invoker = Make<tovan::ListActionScriptInvoker>([&](auto& i) {
    i.InitAnimator = {first};
    i.AddedAnimatorParent = parent->transform();
    i.Delay = 0.5f;
    i.Gap = 0.25f;
  });
  ASSERT_EQ(invoker->Animators().size(), 2u);
  // Drops what the set-up recorded, so the lists below hold just this play.
  first->events.clear();
  child->events.clear();

  invoker->StartAction();
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_FALSE(child->gameObject()->activeSelf());
  // The first animator is due after Delay, 0.5 s, and the second a Gap of 0.25 s later.
  RunFor(0.5f + kFrame);
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->events, (std::vector<std::string>{"reset", "in"}));
  EXPECT_FALSE(child->gameObject()->activeSelf()) << "hidden until its turn";
  RunFor(0.25f);
  EXPECT_TRUE(child->gameObject()->activeSelf());
  EXPECT_EQ(child->events.front(), "reset");

  parent->SetActive(false);
  EXPECT_EQ(invoker->Animators().size(), 1u) << "an inactive parent adds none";
  invoker->Prepare();
  // Prepare resets the animators without playing them, so the last event is a reset with no In
  // after it.
  EXPECT_EQ(first->events.back(), "reset");
}

}  // namespace
}  // namespace animtest
