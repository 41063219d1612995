// Day events on the home screen's event manager over the calendar: a window that runs to the year's end and expires
// on 1 January, the level the events wait for, and the event's file.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/quests/EventDayManager.h"
#include "economy/quests/GenericPopupEventDependency.h"
#include "economy/quests/PopupEvent.h"
#include "economy/quests/StaticDataController.h"
#include "kernel/remote/RemoteConfigController.h"
#include "platform/core/Clock.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ui/Button.h"
#include "platform/storage/Files.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/game/economy/rewards/RewardScene.h"

namespace {

using tovan::CurrentEventDayPlayerData;
using tovan::Product;
using tovan::Quantity;

// Key shared by the configured event, the value the manager binds while that event runs, and the
// key read back from the file. With no event to show, the manager binds -1 instead.
constexpr int kChristmas = 6;

// Scene with a single configured event, a player exactly at the event level, and an event popup
// that has not been shown. Each test sets the clock before it adds a manager or builds an event,
// because the outcome depends on the current date.
class DayEvents : public economytest::RewardScene {
 protected:
  void Configure(testkit::RootScene& s) override {
    tovan::EventDescriptor christmas;
    christmas.eventKey = kChristmas;
    christmas.startEpochDate = 360;
    christmas.activeDays = 10;
    christmas.eventName = "Christmas";
    // Targets 10, 20 and 30 pay 1, 2 and 3 diamonds: target / 10 is the amount, and the target
    // itself is read back from the file as `parameter`. Distinct amounts let a balance show which
    // reward was paid.
    for (int target : {10, 20, 30}) christmas.rewards.push_back(Product(Quantity::Diamond, target / 10, 0, target, 0));
    s.setting->events = {christmas};
    s.setting->existEvents = {kChristmas};
    // The kernel scene is still being built: its remote-configuration controller is found under the root.
    s.root->GetComponentInChildren<tovan::RemoteConfigController>()->defaultConfigs = {
        {tovan::RemoteConfigKey::start_level_have_event, 5}};
    // Equal to the configured minimum, so events are allowed by default. The level test drops to
    // 4, one below the limit, to hold the event back.
    s.controller->level = 5;
    popup = AddPopup<tovan::PopupEvent>(s, "PopupEvent");
  }
  // Adds a manager under the screen root. Its button is assigned while the construction scope is
  // still open, so the manager is fully wired when the scope closes.
  tovan::EventDayManager* AddManager() {
    engine::ConstructionScope scope;
    auto* manager = AddChild<tovan::EventDayManager>(&*scene->screenRoot, "EventDay");
    manager->openButton = manager->gameObject()->AddComponent<engine::ui::Button>();
    return manager;
  }
  // Asks storage rather than the manager. That lets a test tell an event that is merely held back,
  // whose file stays, from one that has been dropped.
  static bool FileThere() { return engine::Files::Exists(CurrentEventDayPlayerData::FilePath()); }
  // Noon is twelve hours from either midnight, so the day of the year is not in doubt.
  static void SetDay(int year, int month, int day) {
    engine::Clock::SetNow(engine::DateTime(year, month, day, 12, 0, 0));
  }

  tovan::PopupEvent* popup = nullptr;
};

// Day 360 plus ten active days would run to day 369, which carried over the year's end would be 3
// January. The window must not carry over: 1 January, which would be day 367, is already out, and
// 4 January is out by either reckoning.
TEST_F(DayEvents, AnEventFromDay360RunsToTheYearsEndAndExpiresOnTheFirstOfJanuary) {
  struct Day {
    int year, month, day;
    bool inDate;
  };
  // The manager is added on day 359, one day before the window opens.
  SetDay(2024, 12, 24);
  tovan::EventDayManager* manager = AddManager();
  // 2024 is a leap year: 25 December is its day 360 and 31 December its day 366.
  for (const Day& d : {Day{2024, 12, 24, false}, Day{2024, 12, 25, true}, Day{2024, 12, 31, true},
                       Day{2025, 1, 1, false}, Day{2025, 1, 4, false}}) {
    SCOPED_TRACE(std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day));
    SetDay(d.year, d.month, d.day);
    // One manager lives through the whole list, so each new date has to be loaded by hand. The
    // order of the dates matters too: the file left on 31 December is what the row for 1 January
    // must find gone.
    manager->LoadEvent();
    EXPECT_EQ(manager->eventBind.Value(), d.inDate ? kChristmas : -1);
    if (d.inDate) {
      // Gaining progress puts a file in storage on the days in date. Without it, the missing file
      // in January would prove nothing.
      manager->TestFill(4);
      EXPECT_TRUE(FileThere());
    } else {
      EXPECT_FALSE(FileThere()) << "an event out of date leaves no file";
    }
  }
}

// Goes through three stages: below the level from the start, below it again after an event was
// saved, and back at the level. The saved progress has to survive the middle stage.
TEST_F(DayEvents, BelowTheEventLevelNoEventShowsOrOpensAndItsFileStays) {
  SetDay(2024, 12, 26);
  // Lowered before the manager is added, so this manager starts out with the event held back.
  scene->controller->level = 4;
  tovan::EventDayManager* manager = AddManager();
  EXPECT_EQ(manager->eventBind.Value(), -1);
  scene->controller->level = 5;
  manager->LoadEvent();
  ASSERT_EQ(manager->eventBind.Value(), kChristmas);
  // 15 is past the first target of 10 and short of the second of 20. The same number must come
  // back once the level is regained.
  manager->TestFill(15);
  ASSERT_TRUE(FileThere());

  scene->controller->level = 4;
  manager->LoadEvent();
  EXPECT_EQ(manager->eventBind.Value(), -1);
  EXPECT_TRUE(FileThere()) << "held back, not dropped";
  // The click itself must be accepted, so the missing popup below is down to how the press is
  // handled and not to a dead button.
  ASSERT_TRUE(manager->openButton->Click());
  // The same 0.2 seconds are enough for the popup to appear at the end of this test, so finding
  // none here is not a matter of looking too early.
  RunFor(0.2f);
  EXPECT_EQ(scene->popupManager->GetCurrentPopup(), nullptr) << "the open button does nothing";

  scene->controller->level = 5;
  manager->LoadEvent();
  ASSERT_EQ(manager->eventBind.Value(), kChristmas);
  EXPECT_EQ(manager->Data()->progress, 15) << "the saved event comes back";
  ASSERT_TRUE(manager->openButton->Click());
  RunFor(0.2f);
  EXPECT_EQ(scene->popupManager->GetCurrentPopup(), popup);
}

// Saves an event without a manager and checks the text as well as the loaded object, since a
// reader that ignores order would not notice members written in another order.
TEST_F(DayEvents, TheEventFileKeepsItsMembersInOrderAndReadsBackWhatWasSaved) {
  SetDay(2024, 12, 27);
  // Built straight from the descriptor. 27 December 2024 is day 362, inside the window, so
  // Validate must accept it before progress and claims are filled in.
  CurrentEventDayPlayerData event(scene->setting->events[0]);
  ASSERT_TRUE(event.Validate());
  event.progress = 25;
  event.claimed = {true, true, false};
  event.Save();
  // A file that cannot be read becomes an empty text, which fails at the first member with a
  // readable message.
  const std::string text = engine::Files::ReadAllText(CurrentEventDayPlayerData::FilePath()).value_or("");
  std::size_t at = 0;
  for (const char* member :
       {"\"eventKey\"", "\"startEpochDate\"", "\"activeDays\"", "\"rewards\"", "\"quantity\"", "\"amount\"",
        "\"parameter\"", "\"parameter2\"", "\"index\"", "\"eventName\"", "\"progress\"", "\"claimed\""}) {
    // Each search starts where the last name was found, so a member written too early is reported
    // as missing even though the text contains it. The quotes are part of the name, which keeps
    // "parameter" from matching "parameter2". The members of the first reward lie between
    // "rewards" and "eventName".
    const std::size_t found = text.find(member, at);
    ASSERT_NE(found, std::string::npos) << member << " in order in " << text;
    at = found;
  }
  const auto read = CurrentEventDayPlayerData::Load();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->eventKey, kChristmas);
  EXPECT_EQ(read->startEpochDate, 360);
  EXPECT_EQ(read->activeDays, 10);
  EXPECT_EQ(read->eventName, "Christmas");
  EXPECT_EQ(read->progress, 25);
  EXPECT_EQ(read->claimed, (std::vector<bool>{true, true, false}));
  ASSERT_EQ(read->rewards.size(), 3u);
  EXPECT_EQ(read->rewards[2].parameter, 30);
  EXPECT_EQ(read->rewards[2].amount, 3);
  tovan::ProgressState state{};
  // The first two targets are claimed, so the current one is index 2. Its target is 30 and
  // progress is 25, hence still in progress.
  EXPECT_EQ(read->GetCurrentTargetIndex(state), 2);
  EXPECT_EQ(state, tovan::ProgressState::InProgress);
}

// Builds the popup's track by hand, then follows it from an empty event through a fill to presses
// on reached and unreached rewards.
TEST_F(DayEvents, ThePopupsTrackHasAViewPerRewardAndTakesOnlyReachedTargetsOnce) {
  SetDay(2024, 12, 26);
  tovan::GenericPopupEventDependency* track = nullptr;
  bindingtest::Shown* shownEvent = nullptr;
  {
    engine::ConstructionScope scope;
    track = AddChild<tovan::GenericPopupEventDependency>(popup, "Track");
    track->rewards.container = track->transform();
    // Template for one reward view: a button to press and a toggle that records readiness. The
    // track makes its views from it, and the three rewards of the event must give three views.
    track->rewards.templates.emplace_back(engine::Prefab("RewardView", [](engine::GameObject& root) {
      auto* view = root.AddComponent<tovan::RewardViewExtended>();
      view->button = root.AddComponent<engine::ui::Button>();
      auto* ready = engine::GameObject::Create("Ready", root.transform())->AddComponent<bindingtest::Toggled>();
      view->onReady.emplace_back(ready);
    }));
    shownEvent = AddChild<bindingtest::Shown>(track, "Event");
    track->bindEvent.emplace_back(shownEvent);
    popup->dependencies.emplace_back(track);
  }
  track->CheckRegister();
  ASSERT_EQ(track->RewardViews().size(), 3u);
  // Reads the last state given to each view's toggle. It needs every toggle to have been triggered
  // at least once, since back() on an empty list is undefined.
  auto readiness = [&] {
    std::vector<bool> ready;
    for (tovan::RewardViewExtended* view : track->RewardViews())
      ready.push_back(view->GetComponentInChildren<bindingtest::Toggled>(true)->triggered.back());
    return ready;
  };
  EXPECT_EQ(readiness(), (std::vector<bool>{false, false, false}));
  track->TestFill(15);
  EXPECT_EQ(readiness(), (std::vector<bool>{true, false, false}));

  popup->Show();
  RunFor(0.2f);
  // The unreached second reward is pressed first, while no claim is running, so its refusal cannot
  // be put down to another claim in progress. The first reward is then pressed twice with no frame
  // in between.
  ASSERT_TRUE(track->RewardViews()[1]->Button()->Click());
  ASSERT_TRUE(track->RewardViews()[0]->Button()->Click());
  ASSERT_TRUE(track->RewardViews()[0]->Button()->Click());
  // Gives the reward presentation time to end before the balance is read.
  RunFor(3.5f);
  EXPECT_EQ(Player().gem.Value(), 1) << "the first target's reward, once; the second is not reached";
  EXPECT_EQ(CurrentEventDayPlayerData::Load()->claimed, (std::vector<bool>{true, false, false}));
  // The shown event key is checked after an explicit OnShow, which has to pass the running event's
  // key to the bindings.
  track->OnShow();
  ASSERT_FALSE(shownEvent->values.empty());
  EXPECT_EQ(shownEvent->values.back(), kChristmas);
}

}  // namespace
