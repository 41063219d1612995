// The value paths of the int binding script (mapping, keeping, forwarding, index 2, ignore) and of the toggle
// script (reverse, disable, sounds, forwarding the raw value).
#include <vector>

#include <gtest/gtest.h>

#include "animation/bindable/BaseRxToggleAnim.h"
#include "animation/bindable/ToggleScript.h"
#include "platform/engine/GameObject.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/animation/CountingAnimator.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace bindingtest {

// Make gives each script a new object of its own, so two scripts made here are not siblings and
// switching one object off does not touch the other. Tests that need siblings, or an object that
// is inactive from the start, create the object themselves. The object name "Script" is also what
// the last test searches the log for.
class BindingScripts : public testkit::EngineFixture {
 protected:
  template <class S>
  S* Make() {
    return engine::GameObject::Create("Script")->AddComponent<S>();
  }
};

TEST(IndexScriptSharedSetting, MapsByDivideThenModThenAdd) {
  struct Case {
    int raw, divide, mod, add, computed;
  };
  // The second row traces as 17 / 5 = 3, 3 % 2 = 1, 1 + 10 = 11. A divide or mod of -1 or 0 skips
  // its step, so 9 with zeros stays 9. Negative values truncate towards zero: -7 / 2 is -3 and -5
  // % 3 is -2.
  const Case cases[] = {{17, -1, -1, 0, 17}, {17, 5, 2, 10, 11}, {-7, 2, -1, 0, -3},
                        {-5, -1, 3, 0, -2},  {-7, 2, 3, 1, 1},   {9, 0, 0, 0, 9}};
  for (const Case& c : cases) {
    tovan::IndexScriptSharedSetting setting;
    setting.divide = c.divide;
    setting.mod = c.mod;
    setting.add = c.add;
    EXPECT_EQ(setting.Compute(c.raw), c.computed) << c.raw << " " << c.divide << " " << c.mod << " " << c.add;
  }
}

TEST_F(BindingScripts, ABindingForwardsRawAndComputedValuesAndReplaysOnlyWhatItKept) {
  Shown* binding = Make<Shown>();
  Shown* raw = Make<Shown>();
  Shown* computed = Make<Shown>();
  binding->sharedSetting.add = 100;
  binding->sharedSetting.others = {raw};
  binding->sharedSetting.othersComputed = {computed};
  binding->OnChanged(5);
  binding->OnChanged(7);
  EXPECT_EQ(binding->values, (std::vector<int>{105, 107}));
  EXPECT_EQ(raw->values, (std::vector<int>{5, 7}));
  EXPECT_EQ(computed->values, (std::vector<int>{105, 107}));
  // The setting keeps the raw 7, not the computed 107, so a replay has to go through Compute
  // again.
  EXPECT_EQ(binding->sharedSetting.lastValue, 7);

  binding->OnShow(false);
  EXPECT_EQ(binding->values.back(), 107) << "the second value was kept; the first one of a fresh script is not";
  // True enters as raw 1, and add 100 makes it 101.
  binding->OnChangedBoolean(true);
  EXPECT_EQ(binding->values.back(), 101);

  binding->SetIgnore(true);
  binding->OnChanged(9);
  // The four values are 105, 107, the 107 replayed by OnShow and 101. The count therefore proves
  // both that OnShow showed something and that the ignored 9 did not; lastValue staying 1 shows
  // that an ignored value is not kept either.
  EXPECT_EQ(binding->values.size(), 4u);
  EXPECT_EQ(binding->sharedSetting.lastValue, 1);
}

TEST_F(BindingScripts, SettingIndexTwoReappliesTheLastComputedValueAndPassesTheIndexOn) {
  Shown* binding = Make<Shown>();
  Shown* follower = Make<Shown>();
  binding->sharedSetting.index2ToOther1 = {follower};
  binding->OnChanged(4);
  // The binding shows its computed 4 a second time, now with index 2 set, while the follower
  // receives the index itself as an ordinary first value.
  binding->SetIndex2(2);
  EXPECT_EQ(binding->sharedSetting.index2, 2);
  EXPECT_EQ(binding->values, (std::vector<int>{4, 4}));
  EXPECT_EQ(follower->values, (std::vector<int>{2}));
}

TEST_F(BindingScripts, AToggleReversesDisablesAndForwardsTheRawValue) {
  struct Case {
    bool reverse;
    bool disable;
    bool value;
    std::vector<bool> triggered;
  };
  // Reverse alters only what the toggle triggers itself, and disable suppresses only that trigger.
  // CurrentValue and the forwarded value stay raw in each row, so a toggle further down the chain
  // is not reversed twice.
  const Case cases[] = {{false, false, true, {true}},
                        {true, false, true, {false}},
                        {true, false, false, {true}},
                        {false, true, true, {}}};
  for (const Case& c : cases) {
    Toggled* toggle = Make<Toggled>();
    Toggled* other = Make<Toggled>();
    toggle->reverse = c.reverse;
    toggle->disable = c.disable;
    toggle->others = {other};
    toggle->OnChanged(c.value);
    EXPECT_EQ(toggle->triggered, c.triggered) << c.reverse << c.disable << c.value;
    EXPECT_EQ(toggle->CurrentValue(), c.value);
    EXPECT_EQ(other->triggered, (std::vector<bool>{c.value})) << "the raw value goes on";
  }
  Toggled* toggle = Make<Toggled>();
  Toggled* other = Make<Toggled>();
  other->reverse = true;
  toggle->others = {other};
  toggle->OnChanged(5);
  EXPECT_EQ(toggle->triggered, (std::vector<bool>{true}));
  EXPECT_EQ(other->triggered, (std::vector<bool>{false})) << "5 is on, reversed by the other";
}

TEST_F(BindingScripts, ForwardCyclesAreCutWithAnErrorInsteadOfRecursing) {
  // A forwards to B and B back to A, through raw values, index 2 and computed index 2.
  Shown* a = Make<Shown>();
  Shown* b = Make<Shown>();
  a->sharedSetting.others = {b};
  b->sharedSetting.others = {a};
  // The 3 goes from a to b and back to a, where it is cut: each shows it once and one error is
  // logged.
  a->OnChanged(3);
  EXPECT_EQ(a->values, (std::vector<int>{3}));
  EXPECT_EQ(b->values, (std::vector<int>{3}));
  EXPECT_EQ(log().Count("binding cycle"), 1);

  Shown* c = Make<Shown>();
  Shown* d = Make<Shown>();
  c->sharedSetting.othersComputedIndex2 = {d};
  d->sharedSetting.othersComputedIndex2 = {c};
  // The computed 4 of c becomes index 2 of d, which would hand a value back to c. The log is not
  // cleared in between, so the expected count rises to 2.
  c->OnChanged(4);
  EXPECT_EQ(d->sharedSetting.index2, 4);
  EXPECT_EQ(log().Count("binding cycle"), 2);

  Toggled* t1 = Make<Toggled>();
  Toggled* t2 = Make<Toggled>();
  t1->others = {t2};
  t2->others = {t1};
  t1->OnChanged(true);
  EXPECT_EQ(t1->triggered, (std::vector<bool>{true}));
  EXPECT_EQ(t2->triggered, (std::vector<bool>{true}));
  EXPECT_EQ(log().Count("toggle cycle"), 1);
  // If the guard were still set from the first change, this one would be taken for a cycle and
  // dropped.
  t1->OnChanged(false);
  EXPECT_EQ(t1->triggered.back(), false) << "the guard is cleared after each change";
}

TEST_F(BindingScripts, EnablingReplaysTheKeptValueThenDrawsARandomOne) {
  engine::GameObject* object = engine::GameObject::Create("Binding");
  // The object is switched off before the script is added, so the first enabling happens at
  // SetActive(true), after reloadOnEnable and the first value are in place.
  object->SetActive(false);
  Shown* fresh = object->AddComponent<Shown>();
  fresh->reloadOnEnable = true;
  fresh->OnChanged(5);
  object->SetActive(true);
  EXPECT_EQ(fresh->values, (std::vector<int>{5, 0})) << "a fresh script did not keep its first value";
  fresh->OnChanged(5);
  fresh->OnChanged(7);
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(fresh->values.back(), 7);

  Shown* random = Make<Shown>();
  random->OnChangedRandom();
  EXPECT_EQ(random->values, (std::vector<int>{0})) << "Count 0 draws 0";
  random->count = 3;
  for (int i = 0; i < 50; ++i) random->OnChangedRandom();
  // Draws lie in 0 to count - 1, the count itself excluded. The 0 drawn earlier with count 0 fits
  // the same range.
  for (int v : random->values) EXPECT_TRUE(v >= 0 && v < 3) << v;
}

TEST_F(BindingScripts, LinkingSiblingsLeavesNoTwoForwardingToEachOther) {
  engine::GameObject* object = engine::GameObject::Create("Siblings");
  Shown* a = object->AddComponent<Shown>();
  Shown* b = object->AddComponent<Shown>();
  Shown* c = object->AddComponent<Shown>();
  b->sharedSetting.others = {a, c};
  // Before the call b already forwards to a. LoadOther gives a both siblings and takes a out of
  // b's list, leaving a to b, a to c and b to c. Without the removal, a change would run from a to
  // b and back.
  a->LoadOther();
  EXPECT_EQ(a->sharedSetting.others, (tovan::IndexBindingList{b, c}));
  EXPECT_EQ(b->sharedSetting.others, (tovan::IndexBindingList{c}));
  a->OnChanged(2);
  EXPECT_EQ(b->values, (std::vector<int>{2}));
  // The script c is reached both from a and through b, which is not a cycle and must not be logged
  // as one.
  EXPECT_EQ(log().Count("cycle"), 0);

  a->sound = 9;
  a->add = 4;
  a->divide = 2;
  a->othersComputed = {c};
  // CopySetting carries the script's own fields into sharedSetting, which is what the value path
  // reads. The sound becomes the single entry of sounds, and 10 then computes as 10 / 2 + 4 = 9.
  a->CopySetting();
  ASSERT_EQ(a->sharedSetting.sounds.size(), 1u);
  EXPECT_EQ(a->sharedSetting.sounds[0].value, 9);
  EXPECT_EQ(a->sharedSetting.Compute(10), 9);
  EXPECT_EQ(a->sharedSetting.othersComputed, (tovan::IndexBindingList{c}));
}

/// An animated toggle whose animation lasts until the test lets it end.
class Animated : public tovan::BaseRxToggleAnim {
 public:
  TOVAN_TYPE(Animated, tovan::BaseRxToggleAnim)
  std::vector<bool> started;
  bool finish = false;
  void LoadComponent() override {}
  // The value is recorded before the first wait, so a start is visible as soon as OnChanged
  // returns. The tweening flag is lowered only after the loop, so a routine stopped while waiting
  // never lowers it itself.
  engine::Routine ToggleAnim(bool val) override {
    started.push_back(val);
    while (!finish) co_await engine::NextFrame{};
    SetIsTweening(false);
  }
};

// Records each progress trigger with its arguments instead of drawing anything, so the test can
// see what a reset sends.
class Bar : public tovan::ProgressScript {
 public:
  TOVAN_TYPE(Bar, tovan::ProgressScript)
  std::vector<std::pair<float, bool>> toggled;
  void TriggerToggle(float value, bool reverse) override { toggled.emplace_back(value, reverse); }
};

TEST_F(BindingScripts, AnAnimatedToggleRunsOneAnimationAtATimeAndReopensWhenDisabled) {
  Animated* toggle = Make<Animated>();
  Bar* bar = Make<Bar>();
  toggle->progressScripts = {bar};
  toggle->OnChanged(true);
  toggle->OnChanged(false);
  EXPECT_EQ(toggle->started, (std::vector<bool>{true})) << "the second change is dropped while animating";

  // The reset sends 0 without reverse to the progress script and opens the gate, which is why the
  // next change starts although the first animation never finished.
  toggle->ResetAnim();
  EXPECT_EQ(bar->toggled, (std::vector<std::pair<float, bool>>{{0.0f, false}}));
  toggle->OnChanged(false);
  EXPECT_EQ(toggle->started, (std::vector<bool>{true, false}));

  // Disabling stops the animation mid-way; the gate must not stay shut.
  toggle->gameObject()->SetActive(false);
  toggle->gameObject()->SetActive(true);
  EXPECT_FALSE(toggle->IsTweening());
  toggle->OnChanged(true);
  EXPECT_EQ(toggle->started.size(), 3u);
  toggle->finish = true;
  // One frame is enough: the waiting routine resumes, sees finish and lowers the flag.
  Step();
  EXPECT_FALSE(toggle->IsTweening());
  toggle->SetEnabled(false);
  toggle->finish = false;
  toggle->OnChanged(true);
  EXPECT_EQ(toggle->started.size(), 3u) << "a disabled toggle starts nothing it could not finish";
}

using testkit::CountingAnimator;

TEST_F(BindingScripts, StartInAnimationsFollowTheRawValueAndSkipMissingEntries) {
  struct Case {
    bool reverse;
    bool disable;
    bool value;
    int ins;
  };
  // Only the raw value decides: a reversed toggle given true still plays, and so does a disabled
  // one.
  const Case cases[] = {
      {false, false, true, 1}, {true, false, true, 1}, {true, false, false, 0}, {false, true, true, 1}};
  for (const Case& c : cases) {
    Toggled* toggle = Make<Toggled>();
    CountingAnimator* animator = Make<CountingAnimator>();
    toggle->reverse = c.reverse;
    toggle->disable = c.disable;
    // The null entry comes first, so the animator behind it plays only if a missing entry is
    // skipped rather than ending the loop.
    toggle->whenStartInAnimations = {nullptr, animator};
    // Each case counts its own log lines; without the clear, those of earlier cases would be
    // added.
    log().Clear();
    toggle->OnChanged(c.value);
    EXPECT_EQ(animator->ins, c.ins) << c.reverse << c.disable << c.value;
    EXPECT_EQ(log().Count("Script"), c.value ? 1 : 0) << "a missing animator is logged with the toggle's object";
  }
}

}  // namespace bindingtest
