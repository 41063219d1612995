// The progress displays: the animated rise of a float chain, the members' looks, the int displays and their guard
// against a target of 0, milestones, the segment bar and its pool, the flip digit, the level model and the
// countdown with its grant.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "binding/progress/CountDownAction.h"
#include "binding/progress/CustomTextNumberFlip.h"
#include "binding/progress/ProgressIntArrayScript.h"
#include "binding/progress/ProgressIntTemplateBar.h"
#include "binding/progress/ProgressLevelModel.h"
#include "binding/progress/ProgressScriptFill.h"
#include "binding/progress/ProgressScriptIntFill.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"

namespace bindingtest {

/// A float display that records what it is shown.
class Seen : public tovan::ProgressScript {
 public:
  TOVAN_TYPE(Seen, tovan::ProgressScript)
  std::vector<float> values;
  // An optional hook for tests that must look at other state at the moment a value is shown. It
  // runs after the value has been stored, so it may read values.back().
  std::function<void(float)> also;
  void Trigger(float value) override {
    ProgressScript::Trigger(value);
    values.push_back(value);
    if (also) also(value);
  }
};

// Objects are made with a RectTransform because several of the displays change anchored positions,
// sizes or UI images.
class ProgressDisplays : public testkit::EngineFixture {
 protected:
  template <class V>
  V* Make(const char* name = "Display") {
    return engine::ui::RectTransform::Create(name)->gameObject()->AddComponent<V>();
  }
};

// Each rise is checked once on the way, where the value must lie strictly between its ends, and
// once when it should be over. In the speed mode the 3 is not a length in seconds: the rise from 0
// to 0.5 is already complete after 0.2 s.
TEST_F(ProgressDisplays, ARiseAnimatesOverItsTimeAndAFallJumps) {
  struct Case {
    const char* name;
    float from, to, time;
    bool speed;
    float halfway, done;  // seconds to check at: the value is between the ends, then on the end
  };
  const Case cases[] = {
      {"a rise over 1 s", 0.5f, 0.8f, 1.0f, false, 0.5f, 1.0f},
      {"the speed mode's shortest rise", 0.0f, 0.5f, 3.0f, true, 0.1f, 0.2f},
  };
  for (const Case& c : cases) {
    auto* display = Make<Seen>(c.name);
    auto* chained = Make<Seen>("Chained");
    display->others = {chained};
    display->useSpeed.value2 = c.speed;
    // Sets the starting point at once. A rise is judged against the value shown last, so this has
    // to come before OnChangedTween.
    display->OnChanged(c.from);
    display->OnChangedTween(c.to, c.time);
    RunFor(c.halfway);
    EXPECT_GT(display->Last(), c.from) << c.name;
    EXPECT_LT(display->Last(), c.to) << c.name;
    EXPECT_EQ(chained->values.back(), display->Last()) << c.name << ": the chain follows every step";
    RunFor(c.done - c.halfway);
    EXPECT_FLOAT_EQ(display->Last(), c.to) << c.name;
    // The value is on its end before the tween has to report itself finished, so one more frame is
    // allowed before IsTweening is read. The value must not move in that frame.
    Step();
    EXPECT_FALSE(display->IsTweening()) << c.name;
    EXPECT_FLOAT_EQ(display->Last(), c.to) << c.name;
  }
  auto* display = Make<Seen>("Fall");
  display->OnChanged(0.8f);
  display->OnChangedTween(0.3f, 1.0f);
  // Exactly two entries prove that the fall drew no values in between, although a time of 1 s was
  // passed.
  EXPECT_EQ(display->values, (std::vector<float>{0.8f, 0.3f})) << "at once";
  display->OnChangedTween(0.9f, 0.0f);
  EXPECT_EQ(display->values.back(), 0.9f) << "a rise without a time shows at once";
  // Takes a percentage: 25 is shown as 25 / 100 = 0.25.
  display->OnProgress100(25);
  EXPECT_EQ(display->values.back(), 0.25f);
}

// The fall comes a quarter of the way through a 1 s rise. If the rise were left running, the next
// second would carry the display to 1.0, so ending on 0.1 shows that it was stopped.
TEST_F(ProgressDisplays, AFallDuringARiseStopsTheRise) {
  auto* display = Make<Seen>();
  display->OnChangedTween(1.0f, 1.0f);
  RunFor(0.25f);
  display->OnChangedTween(0.1f, 1.0f);
  RunFor(1.0f);
  EXPECT_EQ(display->Last(), 0.1f);
}

// The fill heads the chain and passes its value to the four other members, so one OnChanged drives
// five looks. The anchor and size members lay the value between their ends: at 0.25 the position
// is (25, 15) and the width 250.
TEST_F(ProgressDisplays, TheLookMembersLayTheValueOverTheirTargets) {
  engine::GameObject* object = engine::ui::RectTransform::Create("Bar")->gameObject();
  auto* image = object->AddComponent<engine::ui::Image>();
  auto* fill = object->AddComponent<tovan::ProgressScriptFill>();
  fill->fillImg = image;
  auto* anchor = object->AddComponent<tovan::ProgressScriptAnchorPos>();
  anchor->rt = engine::ui::RectTransform::Of(object);
  anchor->from = engine::Vector3(0.0f, 10.0f, 0.0f);
  anchor->to = engine::Vector3(100.0f, 30.0f, 5.0f);
  auto* size = object->AddComponent<tovan::ProgressScriptSize>();
  size->rectTransform = engine::ui::RectTransform::Create("Sized");
  auto* fade = object->AddComponent<tovan::ProgressScriptFade>();
  auto* sprite = engine::GameObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
  fade->target2 = {sprite};
  auto* mesh = engine::GameObject::Create("Mesh")->AddComponent<engine::MeshRenderer>();
  tovan::ProgressFillMaterial* material = nullptr;
  {
    engine::ConstructionScope scope;  // the property is fixed when the view registers
    material = object->AddComponent<tovan::ProgressFillMaterial>();
    material->propertyName = "_Fill";
    material->meshRenderer = mesh;
  }
  fill->others = {anchor, size, fade, material};
  struct Case {
    float value, clamped;
  };
  // 1.5 and -1 lie outside the range. The image, position, size and alpha hold them at 1 and 0,
  // while the material property and Last() of all five members keep the raw number.
  for (const Case& c : {Case{0.25f, 0.25f}, Case{1.5f, 1.0f}, Case{-1.0f, 0.0f}}) {
    fill->OnChanged(c.value);
    EXPECT_EQ(image->fillAmount(), c.clamped) << c.value;
    EXPECT_EQ(anchor->rt->anchoredPosition(), engine::Vector2(100.0f * c.clamped, 10.0f + 20.0f * c.clamped))
        << c.value;
    EXPECT_EQ(size->rectTransform->sizeDelta(), engine::Vector2(1000.0f * c.clamped, 100.0f)) << c.value;
    EXPECT_EQ(sprite->color, engine::Color(1.0f, 1.0f, 1.0f, c.clamped)) << c.value;
    EXPECT_EQ(material->meshRenderer->material().GetFloat("_Fill"), c.value) << c.value << ": unclamped";
    for (tovan::ProgressScript* member : std::vector<tovan::ProgressScript*>{fill, anchor, size, fade, material})
      EXPECT_EQ(member->Last(), c.value) << c.value;
  }
  // SetInstant changes the look without storing the value, so Last() still gives the -1 of the
  // final case.
  fill->SetInstant(0.5f);
  EXPECT_EQ(image->fillAmount(), 0.5f);
  EXPECT_EQ(fill->Last(), -1.0f);
  anchor->rt->SetAnchoredPosition({7.0f, 8.0f});
  // CopyTo takes the current anchored position as the new end. That position has two parts, so z
  // becomes 0 in place of the 5 set earlier.
  anchor->CopyTo();
  EXPECT_EQ(anchor->to, engine::Vector3(7.0f, 8.0f, 0.0f));
}

// The flag picks the end the value leads to. At 0.5 the way out is halfway to (10, 0, 0) with a
// scale of 2. The way back is halfway to (0, 10, 0), and the scale stays 1 because its reverse end
// equals its start.
TEST_F(ProgressDisplays, TheTweenMemberGoesTowardItsReverseEndsOnTheWayBack) {
  auto* tween = Make<tovan::ProgressScriptTween>();
  tween->to = engine::Vector3(10.0f, 0.0f, 0.0f);
  tween->toReverse = engine::Vector3(0.0f, 10.0f, 0.0f);
  tween->scale = true;
  tween->fromScale = engine::Vector3(1.0f, 1.0f, 1.0f);
  tween->toScale = engine::Vector3(3.0f, 3.0f, 3.0f);
  tween->toScaleReverse = engine::Vector3(1.0f, 1.0f, 1.0f);
  tween->TriggerToggle(0.5f, false);
  EXPECT_EQ(tween->transform()->localPosition(), engine::Vector3(5.0f, 0.0f, 0.0f));
  EXPECT_EQ(tween->transform()->localScale(), engine::Vector3(2.0f, 2.0f, 2.0f));
  EXPECT_EQ(tween->Last(), 0.5f);
  tween->TriggerToggle(0.5f, true);
  EXPECT_EQ(tween->transform()->localPosition(), engine::Vector3(0.0f, 5.0f, 0.0f));
  EXPECT_EQ(tween->transform()->localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
  // Passes 0 so that a stored value would be visible: Last() must still be the 0.5 from the way
  // out.
  tween->TriggerToggle(0.0f, true);
  EXPECT_EQ(tween->Last(), 0.5f) << "the way back keeps the last value";
}

// The text display passes its value on in two forms, as an int to the fill and as a fraction to
// the float display. For 3 of 10 the fraction is 0.3; for a target of 0 or -4 it must be 0, while
// the label still prints both numbers.
TEST_F(ProgressDisplays, IntDisplaysShowTheCountAgainstItsTargetAndATargetOfZeroGivesZero) {
  auto* text = Make<tovan::ProgressScriptIntText>("Text");
  auto* label = text->gameObject()->AddComponent<engine::ui::Text>();
  text->textMesh = label;
  auto* fill = Make<tovan::ProgressScriptIntFill>("Fill");
  fill->fill = fill->gameObject()->AddComponent<engine::ui::Image>();
  auto* fraction = Make<Seen>("Fraction");
  text->intProgresses = {fill};
  text->progresses = {fraction};
  struct Case {
    int target, value;
    float shown;
    const char* text;
  };
  for (const Case& c : {Case{10, 3, 0.3f, "3/10"}, Case{0, 3, 0.0f, "3/0"}, Case{-4, 3, 0.0f, "3/-4"}}) {
    // Both displays get the target because each divides by its own; the test counts on the chain
    // for the value alone.
    text->SetTarget(c.target);
    fill->SetTarget(c.target);
    text->OnChanged(c.value);
    EXPECT_FLOAT_EQ(fraction->values.back(), c.shown) << c.target;
    EXPECT_FLOAT_EQ(fill->fill->fillAmount(), c.shown) << c.target;
    EXPECT_TRUE(std::isfinite(fraction->values.back()));
    EXPECT_EQ(label->text(), c.text) << c.target;
  }
  // The last case left 3 against a target of -4, so the count has reached its target even though
  // the fraction shown is 0.
  EXPECT_TRUE(text->IsFinish());
}

// With milestones 10, 20 and 30, the first claimed and a value of 15, index 1 is current. The
// whole text compares with the last milestone, 15/30; the fragment counts from the previous one,
// (15 - 10)/(20 - 10) = 5/10; the third text compares with the current one, 15/20.
TEST_F(ProgressDisplays, MilestonesHoldTheFirstOneNotPassedOrNotClaimed) {
  auto* milestones = Make<tovan::ProgressIntArrayScript>();
  auto* whole = Make<engine::ui::Text>("Whole");
  auto* fragment = Make<engine::ui::Text>("Fragment");
  auto* current = Make<engine::ui::Text>("Current");
  auto* fraction = Make<Seen>("Fraction");
  milestones->txtProgress = whole;
  milestones->txtFragmentProgress = fragment;
  milestones->txtProgressByCurrentTarget = current;
  milestones->fragmentProgresses = {fraction};
  struct Case {
    const char* name;
    std::vector<int> targets;
    std::vector<bool> claimed;
    int value, index;
    const char *whole, *fragment, *current;
    float fraction;
  };
  // The remaining cases cover the edges. An unclaimed milestone holds the index, so its fraction
  // can pass 1, as 15/10 does. Entries absent from a short claimed list count as unclaimed. When
  // all are passed and claimed, the last one stays current. Two equal milestones leave a span of
  // 0, which is printed as 2/0 and gives a fraction of 0.
  const Case cases[] = {
      {"milestone 0 claimed", {10, 20, 30}, {true, false, false}, 15, 1, "15/30", "5/10", "15/20", 0.5f},
      {"an unclaimed milestone holds", {10, 20, 30}, {false, false, false}, 15, 0, "15/30", "15/10", "15/10", 1.5f},
      {"a short claimed list", {10, 20, 30}, {true}, 25, 1, "25/30", "15/10", "25/20", 1.5f},
      {"every one passed and claimed", {10, 20}, {true, true}, 25, 1, "25/20", "15/10", "25/20", 1.5f},
      {"equal milestones", {10, 10}, {true, false}, 12, 1, "12/10", "2/0", "12/10", 0.0f},
  };
  for (const Case& c : cases) {
    // SetTargets resets the claims to one false per target, so it has to come before SetClaimed or
    // the claims would be lost.
    milestones->SetTargets(c.targets);
    EXPECT_EQ(milestones->claimed, std::vector<bool>(c.targets.size(), false)) << c.name;
    milestones->SetClaimed(c.claimed);
    milestones->OnChanged(c.value);
    EXPECT_EQ(milestones->CurrentIndex(), c.index) << c.name;
    EXPECT_EQ(whole->text(), c.whole) << c.name;
    EXPECT_EQ(fragment->text(), c.fragment) << c.name;
    EXPECT_EQ(current->text(), c.current) << c.name;
    EXPECT_FLOAT_EQ(fraction->values.back(), c.fraction) << c.name;
  }
  milestones->SetTarget(0);
  EXPECT_EQ(milestones->Targets(), (std::vector<int>{0}));
  // The marker text shows whether OnChanged writes at all. It must survive both a single target of
  // 0 and an empty list, for which Target() gives -1.
  whole->SetText("kept");
  milestones->OnChanged(5);
  EXPECT_EQ(whole->text(), "kept") << "nothing without a positive target";
  milestones->SetTargets({});
  EXPECT_EQ(milestones->Target(), -1);
  milestones->OnChanged(5);
  EXPECT_EQ(whole->text(), "kept");
}

TEST_F(ProgressDisplays, TheSegmentBarLightsUpToTheValueAndReusesItsSegments) {
  engine::Transform* container = engine::GameObject::Create("Container")->transform();
  auto* bar = Make<tovan::ProgressIntTemplateBar>("Bar");
  bar->container = container;
  // The prefab's builder gives a segment one toggle for being lit and one on a child object for
  // being last. Both are Toggled, which is what makes the casts below valid.
  bar->poolItem = engine::Prefab("Segment", [](engine::GameObject& root) {
    auto* item = root.AddComponent<tovan::PoolItemGeneric>();
    item->toggles = {root.AddComponent<Toggled>()};
    auto* last = engine::GameObject::Create("Last", root.transform())->AddComponent<Toggled>();
    item->togglesIsLast = {last};
  });
  // Reads the most recent state of each segment in use, in the order of the pool's active items.
  auto lit = [&] {
    std::vector<bool> seen;
    for (const auto& segment : bar->SegmentPool().ActiveItems())
      seen.push_back(static_cast<Toggled*>(segment->toggles[0].Get())->triggered.back());
    return seen;
  };
  bar->SetTarget(5);
  ASSERT_EQ(bar->SegmentPool().Count(), 5);
  EXPECT_EQ(bar->Target(), 5);
  std::vector<bool> last;
  for (const auto& segment : bar->SegmentPool().ActiveItems())
    last.push_back(static_cast<Toggled*>(segment->togglesIsLast[0].Get())->triggered.back());
  EXPECT_EQ(last, (std::vector<bool>{false, false, false, false, true}));
  bar->OnChanged(0);
  // A segment is lit when its index is at most the value, so 0 lights the first one and 2 lights
  // three.
  EXPECT_EQ(lit(), (std::vector<bool>{true, false, false, false, false}));
  bar->OnChanged(2);
  EXPECT_EQ(lit(), (std::vector<bool>{true, true, true, false, false}));

  // Going from 5 to 3 returns two segments, and going to 4 takes one of them back. All() still
  // holds the 5 made at first, where a newly made segment would give 6.
  bar->SetTarget(3);
  bar->SetTarget(4);
  EXPECT_EQ(bar->SegmentPool().Count(), 4);
  EXPECT_EQ(bar->SegmentPool().All().size(), 5u) << "returned segments are rented again";
}

// The whole part of the value picks the current sprite and the next one follows it, so 1.75 shows
// digits 1 and 2. Four sprites are loaded, with indexes 0 to 3.
TEST_F(ProgressDisplays, TheFlipDigitTurnsItsLeavesAndGuardsItsSpriteLists) {
  auto* flip = Make<tovan::CustomTextNumberFlip>();
  for (int i = 0; i < 4; ++i) {
    flip->numberTops.push_back(std::make_shared<engine::Sprite>("top" + std::to_string(i), 8.0f, 8.0f));
    flip->numberBots.push_back(std::make_shared<engine::Sprite>("bot" + std::to_string(i), 8.0f, 8.0f));
  }
  auto leaf = [&](const char* name) { return Make<engine::ui::Image>(name); };
  flip->bot = leaf("bot");
  flip->botNext = leaf("botNext");
  flip->top = leaf("top");
  flip->topNext = leaf("topNext");
  flip->eulerRotateTop = engine::Vector3(90.0f, 0.0f, 0.0f);
  flip->eulerRotateBot = engine::Vector3(-90.0f, 0.0f, 0.0f);

  // In the upper half of the fraction the top leaf turns from its full angle back to flat: 0.5 is
  // 90 degrees, 1 is 0, and 0.75 is therefore 45. The lower leaf is switched off meanwhile.
  flip->OnChanged(1.75f);  // the upper leaf half turned
  EXPECT_EQ(flip->top->spriteName(), "top1");
  EXPECT_EQ(flip->topNext->spriteName(), "top2");
  EXPECT_EQ(flip->bot->spriteName(), "bot2");
  EXPECT_EQ(flip->botNext->spriteName(), "bot1");
  EXPECT_TRUE(flip->topNext->gameObject()->activeSelf());
  EXPECT_NEAR(flip->topNext->transform()->localEulerAngles().x, 45.0f, 1e-3f);
  EXPECT_FALSE(flip->botNext->gameObject()->activeSelf());

  // In the lower half the bottom leaf turns away from flat: halfway from 0 to 0.5 it is at -45
  // degrees, which is read back as 315 because angles are reported from 0 to 360.
  flip->OnChanged(1.25f);  // the lower leaf half turned
  EXPECT_FALSE(flip->topNext->gameObject()->activeSelf());
  EXPECT_TRUE(flip->botNext->gameObject()->activeSelf());
  EXPECT_NEAR(flip->botNext->transform()->localEulerAngles().x, 315.0f, 1e-3f);

  // 3.5 has a sprite for 3 but none for the next digit 4, and 7 has neither. Both must log the
  // problem and leave the old sprites. The log is cleared first, so the message has to come from
  // the current pass.
  for (float outside : {3.5f, 7.0f}) {
    log().Clear();
    flip->OnChanged(outside);
    EXPECT_TRUE(log().Contains("CustomTextNumberFlip: no sprites")) << outside;
    EXPECT_EQ(flip->top->spriteName(), "top1") << outside;
  }
  // A negative value leaves the sprites alone as well, but is still stored as the last value.
  flip->OnChanged(-0.5f);
  EXPECT_EQ(flip->top->spriteName(), "top1");
  EXPECT_EQ(flip->Last(), -0.5f);
}

// The thresholds are the size of each level, not running totals. With 10 and 20, a value of 15
// uses up 10 and stands at 5/20 in level 1, with 15 to go. 35 covers both, 30 in all, and is
// complete.
TEST_F(ProgressDisplays, TheLevelModelSplitsAValueByItsThresholds) {
  struct Case {
    const char* name;
    std::vector<int> conditions;
    int value, level;
    bool max;
    const char* text;
    float progress;
    int remain;
  };
  // Reaching a threshold exactly completes it, so 10 gives level 1 at 0/20. A threshold of 0 is
  // passed at once by 3, but not by -3, which stays in level 0 with 3 remaining and a progress of
  // 0 rather than a division by zero.
  const Case cases[] = {
      {"past every threshold", {10, 20}, 35, 2, true, "COMPLETE", 1.0f, 0},
      {"within the second", {10, 20}, 15, 1, false, "5/20", 0.25f, 15},
      {"at a threshold", {10, 20}, 10, 1, false, "0/20", 0.0f, 20},
      {"no thresholds", {}, 5, 0, true, "COMPLETE", 1.0f, 0},
      {"a threshold of 0", {0, 10}, 3, 1, false, "3/10", 0.3f, 7},
      {"a negative value", {0, 10}, -3, 0, false, "-3/0", 0.0f, 3},
  };
  for (const Case& c : cases) {
    tovan::ProgressLevelModel model{0, c.value, c.conditions};
    EXPECT_EQ(model.CalculateLevel(), c.level) << c.name;
    EXPECT_EQ(model.IsMaxLevel(), c.max) << c.name;
    EXPECT_EQ(model.GetFragmentProgressString(), c.text) << c.name;
    EXPECT_FLOAT_EQ(model.GetCurrentProgress(), c.progress) << c.name;
    EXPECT_EQ(model.GetCurrentProgressRemain(), c.remain) << c.name;
  }
  tovan::ProgressLevelModel model{0, 5, {10, 20}};
  // AddValue reports whether the level rose: 5 + 4 = 9 does not reach 10, and one more does.
  EXPECT_FALSE(model.AddValue(4)) << "9 of 10";
  EXPECT_EQ(model.currentLevel, 0);
  EXPECT_TRUE(model.AddValue(1));
  EXPECT_EQ(model.currentLevel, 1);
  EXPECT_EQ(model.GetCurrentCondition(), 20);
  // The value is measured from the start of the level asked for: level 2 begins at 10 + 20 = 30,
  // and 10 - 30 = -20.
  EXPECT_EQ(model.GetFragmentProgressValue(2), -20);
}

// Adds a root scene to the display fixture, since the countdown's tick sounds are read from the
// scene's controller.
class CountDown : public ProgressDisplays {
 protected:
  void SetUp() override {
    ProgressDisplays::SetUp();
    scene = testkit::RootScene::Build();
    Step();
  }
  std::unique_ptr<testkit::RootScene> scene;
};

TEST_F(CountDown, TicksAtEachWholeNumberThenGrantsAfterItsDelay) {
  auto* countdown = Make<tovan::CountDownAction>("CountDown");
  auto* shown = Make<Seen>("Shown");
  auto* counting = Make<Toggled>("Counting");
  countdown->startValue = 3;
  countdown->delayStartCountDown = 0.0f;
  countdown->soundTick = 7;
  countdown->progresses = {shown};
  countdown->enableOnCountingDown = {counting};
  countdown->onFinishProduct = tovan::Product(tovan::Quantity::Gold, 40);
  std::vector<float> ticks;
  auto& sounds = scene->controller->playedSounds;
  // Runs with each shown value. If a sound has been played since the last look, the whole part of
  // the value is noted beside it, so `ticks` pairs one number with one sound. The list of sounds
  // is held by reference and therefore shows new plays.
  shown->also = [&](float value) {
    if (sounds.size() > ticks.size()) ticks.push_back(std::floor(value));
  };
  // The grant is measured against the gold held before the start, so the test does not assume an
  // empty balance.
  const int gold = tovan::BaseFrameworkView::PlayerData().gold.Value();
  countdown->StartCountDown();
  EXPECT_EQ(shown->values.front(), 3.0f);
  EXPECT_EQ(counting->triggered, (std::vector<bool>{true}));
  // -1 means that counting has not ended yet. The time is stored once, when the toggle first turns
  // off, and the later frames up to the grant do not change it.
  float ended = -1.0f;
  float now = 0.0f;
  // Steps until the gold changes. The limit of 10 s keeps a countdown that grants nothing from
  // looping for ever; the checks below then fail.
  while (now < 10.0f && tovan::BaseFrameworkView::PlayerData().gold.Value() == gold) {
    Step();
    now += kFrame;
    if (ended < 0.0f && counting->triggered.back() == false) ended = now;
  }
  EXPECT_EQ(ticks, (std::vector<float>{2.0f, 1.0f, 0.0f}));
  EXPECT_EQ(sounds, (std::vector<int>{7, 7, 7}));
  // Three seconds of falling (in 1/64 s frames the value lands on 0 exactly) and a hold of 0.3 s at 2, 1 and 0.
  EXPECT_NEAR(ended, 3.0f + 3 * 0.3f, 0.1f);
  EXPECT_NEAR(now - ended, countdown->delayClaim, 2 * kFrame) << "granted delayClaim after the end";
  EXPECT_EQ(tovan::BaseFrameworkView::PlayerData().gold.Value(), gold + 40);
}

TEST_F(CountDown, StoppingOrDisablingEndsItWithoutAGrant) {
  auto* countdown = Make<tovan::CountDownAction>("CountDown");
  auto* shown = Make<Seen>("Shown");
  countdown->startValue = 1;
  countdown->progresses = {shown};
  countdown->onFinishProduct = tovan::Product(tovan::Quantity::Gold, 40);
  const int gold = tovan::BaseFrameworkView::PlayerData().gold.Value();
  countdown->StartCountDown();
  // Stops the countdown before its own end: one second of falling and a hold of 0.3 s take at
  // least 1.3 s. The 0 checked afterwards therefore comes from StopCountDown.
  RunFor(1.2f);
  countdown->StopCountDown();
  EXPECT_EQ(shown->values.back(), 0.0f);
  // Set only now, so the first count was started by the explicit call. Switching the object off
  // and on then has to start a second one, which the next switch-off ends.
  countdown->startOnEnable = true;
  countdown->gameObject()->SetActive(false);
  countdown->gameObject()->SetActive(true);
  EXPECT_TRUE(countdown->IsCounting()) << "started again by the enable";
  countdown->gameObject()->SetActive(false);
  EXPECT_FALSE(countdown->IsCounting());
  // Gives both abandoned countdowns time in which a grant left pending would arrive; the gold must
  // be the amount read at the beginning.
  RunFor(5.0f);
  EXPECT_EQ(tovan::BaseFrameworkView::PlayerData().gold.Value(), gold);
}

}  // namespace bindingtest
