// Countdowns and cooldowns on a manual clock: the countdown text and its one completion, the count to the next day,
// the displays of the player's time ticks, the next-day label and the cooldown bar.
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/bindable/ProgressScript.h"
#include "economy/meta/CooldownProgressScript.h"
#include "economy/meta/CountDownPlayerDataTimeTick.h"
#include "economy/meta/CountDownToNextDayScript.h"
#include "economy/meta/CountDownView.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/core/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/support/EngineFixture.h"

namespace tovan {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// Runs the countdown components on a fixed clock that moves with the frames, so every expected
// text and tick count can be worked out exactly. Most tests set a target, let some seconds pass
// through Live and read back the text, the ticking state and the number of completions. Components
// that read their fields when enabled are built on an inactive object and shown once those fields
// are filled. The cooldown tests extend the same fixture with a bar and a toggle that record what
// they are given.
class CountDownTest : public testkit::EngineFixture {
 protected:
  /// Frames of game time; the fixed wall clock moves along with them.
  void Live(float seconds) { RunFrames(static_cast<int>(seconds / kFrame + 0.5f)); }
  template <class T>
  static T* Add(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
  }
};

TEST_F(CountDownTest, TheTextShowsTheTimePartsOfEachType) {
  struct Case {
    const char* name;
    TimeSpan left;
    CountDownType type;
    const char* text;
  };
  // The same three slots serve each type; the type and the time left decide which parts fill them.
  // D2 pads to two digits and puts a minus sign in front of them, so -5 becomes "-05".
  const std::string pattern = "{0:D2}:{1:D2}:{2:D2}";
  const std::vector<Case> cases = {
      {"thirty hours under hhmmss drop the day", TimeSpan(1, 6, 0, 0), CountDownType::hhmmss, "06:00:00"},
      {"days, hours, minutes", TimeSpan(1, 2, 3, 4), CountDownType::ddhhmm, "01:02:03"},
      {"a day or more shows days, hours, minutes", TimeSpan(2, 5, 6, 7), CountDownType::ddhhmmss, "02:05:06"},
      {"below a day shows hours, minutes, seconds", TimeSpan(0, 5, 6, 7), CountDownType::ddhhmmss, "05:06:07"},
      {"a moment past truncates toward zero", TimeSpan(0, 0, 0, -5), CountDownType::hhmmss, "00:00:-05"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountDownView::Text(c.left, c.type, pattern, pattern), c.text) << c.name;
  }
  // The number 3 matches none of the types, and the formatter must throw instead of choosing a
  // layout for it.
  EXPECT_THROW(CountDownView::Text(TimeSpan(0, 1, 0, 0), static_cast<CountDownType>(3), pattern, pattern),
               std::out_of_range);
}

TEST_F(CountDownTest, APastTargetWritesOnceAndCompletesInsideTheStartWithoutATicker) {
  auto* view = Add<CountDownView>("CountDown");
  view->txt = view->gameObject()->AddComponent<engine::ui::Text>();
  int completions = 0;
  // 65 seconds past splits into 0 hours, -1 minute and -5 seconds, hence "00:-01:-05". The action
  // runs inside this call, so the count is 1 before any frame has passed.
  view->StartCountDown(engine::Clock::Now().AddSeconds(-65), [&completions] { ++completions; });
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(view->txt->text(), "00:-01:-05");
  EXPECT_FALSE(view->IsTicking());
  // Overwrites the text with a marker, so that a late write by a ticker would show.
  view->txt->SetText("untouched");
  Live(2.0f);
  EXPECT_EQ(view->txt->text(), "untouched");
  EXPECT_EQ(completions, 1);
}

TEST_F(CountDownTest, ARunningCountdownTicksUntilItsTargetAndCompletesOnce) {
  auto* view = Add<CountDownView>("CountDown");
  view->txt = view->gameObject()->AddComponent<engine::ui::Text>();
  int completions = 0;
  int dropped = 0;
  view->StartCountDown(engine::Clock::Now().AddSeconds(30), [&dropped] { ++dropped; });
  // The second start replaces the first while it is still running. Only the new target of 2
  // seconds counts from here, and the first action must stay unrun.
  view->StartCountDown(engine::Clock::Now().AddSeconds(2), [&completions] { ++completions; });
  EXPECT_EQ(view->txt->text(), "00:00:02");
  EXPECT_TRUE(view->IsTicking());
  Live(1.0f);
  EXPECT_EQ(view->txt->text(), "00:00:01");
  // Brings the total to 2.5 seconds, half a second past the target, so the result does not depend
  // on the exact frame.
  Live(1.5f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(view->IsTicking());
  Live(1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(dropped, 0) << "a new start drops the old action unrun";
}

TEST_F(CountDownTest, ACountdownStartedWhileHiddenTicksOnceShownAndStopsForGoodWhenHidden) {
  // A popup's content is started before its popup opens.
  engine::GameObject* popup = engine::GameObject::Create("Popup");
  // The popup is hidden before the view is added, so the view is inactive when its countdown
  // starts.
  popup->SetActive(false);
  auto* view = engine::GameObject::Create("CountDown", popup->transform())->AddComponent<CountDownView>();
  view->txt = view->gameObject()->AddComponent<engine::ui::Text>();
  int completions = 0;
  view->StartCountDown(engine::Clock::Now().AddSeconds(5), [&completions] { ++completions; });
  EXPECT_EQ(view->txt->text(), "00:00:05") << "written at the start";
  EXPECT_FALSE(view->IsTicking());
  // The target is a moment on the clock, not a stored remainder: a second spent hidden still
  // counts, and the view shows 4 when it appears.
  Live(1.0f);
  popup->SetActive(true);
  EXPECT_TRUE(view->IsTicking()) << "shown, it ticks";
  EXPECT_EQ(view->txt->text(), "00:00:04") << "and is written at once";
  Live(1.0f);
  EXPECT_EQ(view->txt->text(), "00:00:03");
  popup->SetActive(false);
  EXPECT_FALSE(view->IsTicking());
  popup->SetActive(true);
  // By now 6 seconds have passed since the start and the target of 5 is behind. The text still
  // reads 3 and no action has run, so the hide ended the countdown instead of pausing it.
  Live(4.0f);
  EXPECT_FALSE(view->IsTicking()) << "hidden while ticking, it is not restarted by a show";
  EXPECT_EQ(view->txt->text(), "00:00:03");
  EXPECT_EQ(completions, 0);
}

TEST_F(CountDownTest, TheCountToTheNextDayWritesFromOneSecondOnAndCompletesAtMidnight) {
  // Midnight is 2.5 seconds away. After one second 1.5 are left, which the text cuts to
  // "00:00:01"; two more seconds carry the clock past midnight.
  engine::Clock::SetNow(DateTime(2026, 3, 10, 23, 59, 57, 500));
  auto* view = Add<CountDownView>("NextDay");
  view->txt = view->gameObject()->AddComponent<engine::ui::Text>();
  int completions = 0;
  view->StartCountDownToNextDay([&completions] { ++completions; });
  EXPECT_EQ(view->CountTo(), DateTime(2026, 3, 11, 0, 0, 0));
  // Differs from StartCountDown, which writes its text within the call.
  EXPECT_EQ(view->txt->text(), "") << "nothing written at once";
  Live(1.0f);
  EXPECT_EQ(view->txt->text(), "00:00:01");
  Live(2.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(view->IsTicking());
}

TEST_F(CountDownTest, TimeTickDisplaysShowTheSecondsLeftAndRestartTheirActionsWhilePast) {
  tovan::ReactivePlayerData& player = BaseFrameworkView::PlayerData();
  const DateTime now = engine::Clock::Now();
  // Half a second ahead must show as 1 and half a second past as 0, so a display does not reach 0
  // while time is left.
  player.customTimeTick[0] = now.AddSeconds(0.5).Ticks();
  player.customTimeTick[3] = now.AddSeconds(-0.5).Ticks();
  engine::GameObject* object = engine::GameObject::Create("Ticks");
  // Kept inactive until the tick list is filled, because enabling the view writes the first values
  // and starts the actions of ticks already past.
  object->SetActive(false);
  auto* view = object->AddComponent<CountDownPlayerDataTimeTick>();
  auto* ahead = object->AddComponent<bindingtest::Shown>();
  auto* past = object->AddComponent<bindingtest::Shown>();
  auto* aheadDone = object->AddComponent<bindingtest::CountedAction>();
  auto* pastDone = object->AddComponent<bindingtest::CountedAction>();
  // The past tick first: each entry follows its own tick whatever the order.
  view->timeTicks = {TimeTickBind{3, {past}, {pastDone}}, TimeTickBind{0, {ahead}, {aheadDone}}};
  object->SetActive(true);
  EXPECT_EQ(ahead->values, std::vector<int>{1});
  EXPECT_EQ(past->values, std::vector<int>{0});
  EXPECT_EQ(aheadDone->starts, 0);
  EXPECT_EQ(pastDone->starts, 1);
  Live(2.5f);
  // One start came with the enable and one with each tick at 1 and 2 seconds. The extra half
  // second keeps the check clear of a tick's edge.
  EXPECT_EQ(pastDone->starts, 3) << "started again at every tick";
  EXPECT_GE(aheadDone->starts, 1) << "its tick has passed too";
  EXPECT_EQ(ahead->values.back(), 0);
  // Time already past gives 0, not a negative number, and a span too long for an int is held at
  // the largest int instead of overflowing.
  EXPECT_EQ(CountDownPlayerDataTimeTick::WholeSeconds(-0.9), 0);
  EXPECT_EQ(CountDownPlayerDataTimeTick::WholeSeconds(1e12), std::numeric_limits<int>::max());
}

TEST_F(CountDownTest, TheNextDayLabelShowsTheTimeToMidnight) {
  // From 21:30:15 to midnight is 2 hours, 29 minutes and 45 seconds.
  engine::Clock::SetNow(DateTime(2026, 3, 10, 21, 30, 15));
  engine::GameObject* object = engine::GameObject::Create("ResetIn");
  object->SetActive(false);
  auto* label = object->AddComponent<engine::ui::Text>();
  auto* script = object->AddComponent<CountDownToNextDayScript>();
  script->format = "Resets in {0}";
  object->SetActive(true);
  EXPECT_EQ(label->text(), "Resets in 02:29:45");
  Live(1.0f);
  EXPECT_EQ(label->text(), "Resets in 02:29:44");
}

// Adds a cooldown wired to a recording bar and toggle on the same object. Tests start it
// themselves, so both recorders are empty at the beginning of each test.
class CooldownTest : public CountDownTest {
 protected:
  void SetUp() override {
    CountDownTest::SetUp();
    cooldown = Add<CooldownProgressScript>("Cooldown");
    bar = cooldown->gameObject()->AddComponent<Bar>();
    toggle = cooldown->gameObject()->AddComponent<bindingtest::Toggled>();
    cooldown->progressScript = bar;
    cooldown->activeWhenProgressing = {toggle};
  }
  class Bar : public ProgressScript {
   public:
    TOVAN_TYPE(Bar, ProgressScript)
    std::vector<float> values;
    void Trigger(float value) override {
      // The base call is kept so that its own handling of the value still takes place; Last() is
      // inherited from there.
      ProgressScript::Trigger(value);
      values.push_back(value);
    }
  };
  CooldownProgressScript* cooldown = nullptr;
  Bar* bar = nullptr;
  bindingtest::Toggled* toggle = nullptr;
};

// The bar runs from full to empty: after 0.5 of 1 second it stands near 0.5, and past the end it
// must be exactly 0. The toggle gets one true at the start and one false at the end.
TEST_F(CooldownTest, ACooldownEmptiesTheBarAndEndsWithItsActionOnce) {
  int ends = 0;
  cooldown->StartCooldown(1.0f, [&ends] { ++ends; });
  EXPECT_TRUE(cooldown->onProgressing);
  EXPECT_EQ(toggle->triggered, std::vector<bool>{true});
  Live(0.5f);
  EXPECT_NEAR(bar->Last(), 0.5f, 0.02f);
  Live(0.6f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(cooldown->onProgressing);
  EXPECT_EQ(toggle->triggered, (std::vector<bool>{true, false}));
  EXPECT_EQ(bar->Last(), 0.0f);
  Live(1.0f);
  EXPECT_EQ(ends, 1);
}

TEST_F(CooldownTest, ARestartBeginsAgainWithoutTheOldActionAndAResetRunsNone) {
  int first = 0;
  int second = 0;
  cooldown->StartCooldown(1.0f, [&first] { ++first; });
  // Leaves a quarter second of the first cooldown, so if the restart did not drop it, its action
  // would run within the waits below.
  Live(0.75f);
  cooldown->StartCooldown(1.0f, [&second] { ++second; });
  Step();
  EXPECT_GT(bar->Last(), 0.95f) << "the bar starts from full again";
  EXPECT_TRUE(toggle->CurrentValue());
  Live(1.1f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  cooldown->StartCooldown(1.0f, [&second] { ++second; });
  Live(0.3f);
  // Reset after 0.3 of 1 second: the bar empties and the toggle goes off at once for good, while
  // the count stays at 1 because the action is dropped.
  cooldown->ResetCoolDown();
  Live(1.0f);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(cooldown->onProgressing);
  EXPECT_FALSE(toggle->CurrentValue());
  EXPECT_EQ(bar->Last(), 0.0f);

  // With no length at all the cooldown still ends in the normal way and runs its action, raising
  // the count from 1 to 2 within one frame.
  cooldown->StartCooldown(0.0f, [&second] { ++second; });
  Step();
  EXPECT_EQ(second, 2) << "a cooldown of 0 ends at the first frame";
}

}  // namespace
}  // namespace tovan
