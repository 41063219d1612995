// The animation members of the int binding family, the rectangle change and the animator toggle.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "binding/toggles/ToggleScriptAnimator.h"
#include "binding/visuals/IndexBindingTriggerAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace bindingtest {

namespace {

/// Records its ins and outs.
class PlayedAnimator : public tovan::BaseRxAnimator {
 public:
  // The overrides below replace the playing itself: a call is noted and nothing moves. The three
  // routines finish at once, so no frames have to pass before the list is read.
  TOVAN_TYPE(PlayedAnimator, tovan::BaseRxAnimator)
  std::vector<std::string> played;
  void Animator_In() override { played.push_back("in"); }
  void Animator_Out() override { played.push_back("out"); }
  bool HasOut() const override { return true; }
  bool HasIn() const override { return true; }

 protected:
  engine::Routine ThisDoAnimate_In() override { co_return; }
  engine::Routine ThisDoAnimate_Out() override { co_return; }
  engine::Routine ThisDoAnimate_InThenOut() override { co_return; }
};

}  // namespace

class AnimationBindings : public testkit::EngineFixture {
 protected:
  template <class S>
  S* Make(const char* name = "Animated") {
    return engine::GameObject::Create(name)->AddComponent<S>();
  }
};

TEST_F(AnimationBindings, TheValueDrivesAnimators) {
  auto* trigger = Make<tovan::IndexBindingTriggerAnimation>();
  trigger->animator = trigger->gameObject()->AddComponent<engine::Animator>();
  // Two items share the value 1, and both must fire in list order. The 3 sent afterwards matches
  // no item and adds no call.
  trigger->items = {{"win", 1}, {"lose", 2}, {"cheer", 1}};
  trigger->OnChanged(1);
  trigger->OnChanged(3);
  EXPECT_EQ(trigger->animator->calls(), (std::vector<std::string>{"SetTrigger win", "SetTrigger cheer"}));

  auto* a = Make<PlayedAnimator>();
  auto* b = Make<PlayedAnimator>();
  auto* turnOff = Make<tovan::IndexBindingTurnOffAnimator>();
  // Each condition holds a limit and its animators, which are turned off while the value is below
  // the limit. A value of 3 is below 5 but not below 2, so a is off and b is on; at 5 both are on.
  // The empty entry is skipped.
  turnOff->conditions = {{5, {a}}, {2, {b, {}}}};
  struct Case {
    int v;
    bool aOff, bOff;
  };
  for (const Case& c : {Case{1, true, true}, Case{3, true, false}, Case{5, false, false}}) {
    turnOff->OnChanged(c.v);
    EXPECT_EQ(a->turnOff, c.aOff) << c.v;
    EXPECT_EQ(b->turnOff, c.bOff) << c.v;
  }

  auto* setIndex = Make<tovan::IndexBindingSetIndex>();
  setIndex->animators = {a};
  auto* setAnimatorIndex = Make<tovan::IndexBindingSetAnimatorIndex>();
  setAnimatorIndex->anims = {b};
  // The two bindings hold different animators and get different values, so a value sent to the
  // wrong one would show.
  setIndex->OnChanged(4);
  setAnimatorIndex->OnChanged(6);
  EXPECT_EQ(a->index, 4);
  EXPECT_EQ(b->index, 6);
}

TEST_F(AnimationBindings, RectChangeAppliesARecordedRectangle) {
  auto* rect = engine::ui::RectTransform::Create("Panel");
  auto* change = rect->gameObject()->AddComponent<tovan::IndexBindingRectChange>();
  change->rectTransform = rect;
  rect->SetSizeDelta({10.0f, 20.0f});
  // Copy records the current rectangle. Index 0 on the empty list adds the first entry, and index
  // 5, which is past the end, appends the second without filling a gap, so the size is 2.
  change->Copy(0);
  rect->SetSizeDelta({30.0f, 40.0f});
  change->Copy(5);
  ASSERT_EQ(change->Size(), 2);
  change->OnChanged(0);
  EXPECT_EQ(rect->sizeDelta(), engine::Vector2(10.0f, 20.0f));
  // The index is refused before the rectangle is touched, which is why the 10 by 20 of the last
  // valid call is still there afterwards.
  EXPECT_THROW(change->OnChanged(2), std::out_of_range);
  EXPECT_EQ(rect->sizeDelta(), engine::Vector2(10.0f, 20.0f));
}

TEST_F(AnimationBindings, TheAnimatorTogglePlaysInAndOut) {
  auto* toggle = Make<tovan::ToggleScriptAnimator>();
  auto* child = engine::GameObject::Create("Child", toggle->transform());
  auto* animator = child->AddComponent<PlayedAnimator>();
  // Deactivated before LoadComponent, so the set-up has to search inactive children as well.
  child->SetActive(false);
  toggle->LoadComponent();
  ASSERT_EQ(toggle->animators.size(), 1u) << "inactive animators are found too";
  struct Case {
    bool useLast, value;
    std::vector<std::string> played;
  };
  // The expected lists grow from case to case, as the animator is never reset. With useLast the
  // second true is a repeat and plays nothing. In the last case useLast is off, so a repeated
  // false plays out once more.
  for (const Case& c : {Case{true, true, {"in"}}, Case{true, true, {"in"}}, Case{true, false, {"in", "out"}},
                        Case{false, false, {"in", "out", "out"}}}) {
    toggle->useLast = c.useLast;
    toggle->OnChanged(c.value);
    EXPECT_EQ(animator->played, c.played) << c.useLast << c.value;
  }
}

}  // namespace bindingtest
