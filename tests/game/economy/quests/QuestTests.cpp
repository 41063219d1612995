// Quests, achievements, the daily check-in, milestone bars, badges and day events over the application root with the
// reward popups: the maths of milestones, and claims that pay only what is due.
#include <stdexcept>

#include <gtest/gtest.h>

#include "animation/base/RxAnimator.h"
#include "binding/animators/TweenDisplayScript.h"
#include "binding/sources/BindingToStringTextChange.h"
#include "economy/quests/AchievementProgressBar.h"
#include "economy/quests/EventDayManager.h"
#include "economy/quests/GenericQuestItemView.h"
#include "economy/quests/InGameNotificationHandler.h"
#include "economy/quests/NotifyChecker.h"
#include "economy/quests/PopupDailyReward.h"
#include "economy/quests/StaticDataController.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/Analytics.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/game/economy/rewards/RewardScene.h"

namespace {

using tovan::AchievementItem;
using tovan::Product;
using tovan::Quantity;
using tovan::QuestState;

// A diamond reward whose fourth argument is the target to reach; for a daily quest that is its
// count, for an achievement its milestone.
Product Reward(int amount, int target) { return Product(Quantity::Diamond, amount, 0, target, 0); }

// Integer division gives each target its own amount: 10 pays 3, 20 pays 5 and 30 pays 7. The
// balances expected in the tests below follow from these. The key is fixed at 5, so the player's
// counters are addressed with 5 as well.
AchievementItem Achievement(std::vector<int> targets, bool endless) {
  AchievementItem item;
  item.key = 5;
  item.isInfinitive = endless;
  for (int target : targets) item.rewards.push_back(Reward(target / 5 + 1, target));
  return item;
}

// Scene with two daily quests, one with target 2 paying 3 and one with target 0 paying 1, a finite
// achievement at 10, 20 and 30, and a row of seven check-in rewards.
class Quests : public economytest::RewardScene {
 protected:
  void Configure(testkit::RootScene& s) override {
    tovan::DailyQuestItem daily;
    daily.key = 0;
    daily.reward = Reward(3, 2);
    daily.logName = "watch_ads";
    tovan::DailyQuestItem free;
    free.key = 1;
    free.reward = Reward(1, 0);
    s.setting->dailyQuestItems = {daily, free};
    s.setting->achievementItems = {Achievement({10, 20, 30}, false)};
    // The amount equals the day's number, so the balance alone shows which check-in was granted.
    for (int day = 1; day <= 7; ++day) s.setting->dailyCheckInRewards.push_back(Product(Quantity::Diamond, day));
  }
  static tovan::ReactivePlayerDailyData& Daily() { return tovan::BaseFrameworkView::DailyData(); }
  template <class V>
  V* AddView(const std::string& name) {
    return AddChild<V>(&*scene->screenRoot, name);
  }
};

// One row for the milestone maths. `progress` and `claimed` are the player's two counters;
// `condition` is the target now aimed at, `width` its distance from the milestone before, and
// `fragment` the progress within that stretch divided by the width.
struct MilestoneCase {
  std::vector<int> targets;
  bool endless;
  int progress;
  int claimed;
  int condition;
  QuestState state;
  int width;
  const char* fragmentText;
  float fragment;
};

class Milestones : public Quests, public ::testing::WithParamInterface<MilestoneCase> {};

// Writes both counters and then asks the item, which works from the player's data and not from
// anything passed in.
TEST_P(Milestones, FollowTheCountersOfTheAchievement) {
  const MilestoneCase& c = GetParam();
  AchievementItem item = Achievement(c.targets, c.endless);
  Player().achievementData.Set(item.key, c.progress);
  Player().achievementChecker.Set(item.key, c.claimed);
  EXPECT_EQ(item.Condition(), c.condition);
  EXPECT_EQ(item.GetCurrentState(), c.state);
  EXPECT_EQ(item.GetFragmentCondition(item.CurrentIndex()), c.width);
  EXPECT_EQ(item.GetFragmentProgressString(), c.fragmentText);
  EXPECT_FLOAT_EQ(item.GetFragmentProgress(), c.fragment);
}

// With 25 and one claim, the stretch runs from 10 to 30, so 15/20. Fully taken at 35, the
// condition stays 30 while the count starts from 30, so 5/20. Endless with two claims, the next
// target is 50 and 55 counts from 30, so 25/20: the fraction is not capped at 1. A single endless
// target of 5 after two claims aims at 15, so 12 gives 2/5.
INSTANTIATE_TEST_SUITE_P(
    Achievement, Milestones,
    ::testing::Values(MilestoneCase{{10, 30}, false, 25, 1, 30, QuestState::InProgress, 20, "15/20", 0.75f},
                      MilestoneCase{{10, 30}, false, 35, 2, 30, QuestState::Taken, 20, "5/20", 0.25f},
                      MilestoneCase{{10, 30}, true, 55, 2, 50, QuestState::Complete, 20, "25/20", 1.25f},
                      MilestoneCase{{5}, true, 12, 2, 15, QuestState::InProgress, 5, "2/5", 0.4f},
                      MilestoneCase{{10}, false, 10, 0, 10, QuestState::Complete, 10, "10/10", 1.0f}));

// The last step is 30 - 10 = 20, so the targets go on as 50, 70 and 90. With a single target the
// step is that target itself, giving 5, 10 and 15. A finite list answers any index tried past its
// end with its last target, here 30.
TEST_F(Quests, EndlessAchievementsSpaceTheirMilestonesByTheLastStep) {
  const AchievementItem two = Achievement({10, 30}, true);
  const AchievementItem one = Achievement({5}, true);
  EXPECT_EQ((std::vector<int>{two.GetIncreConditionByIndex(2), two.GetIncreConditionByIndex(3),
                              two.GetIncreConditionByIndex(4)}),
            (std::vector<int>{50, 70, 90}));
  EXPECT_EQ((std::vector<int>{one.GetIncreConditionByIndex(0), one.GetIncreConditionByIndex(1),
                              one.GetIncreConditionByIndex(2)}),
            (std::vector<int>{5, 10, 15}));
  EXPECT_EQ(Achievement({10, 30}, false).GetIncreConditionByIndex(5), 30);
}

TEST_F(Quests, ADailyTargetOfZeroIsCompleteFromTheStartAndProgressShowsUnclamped) {
  const tovan::DailyQuestItem& free = scene->setting->dailyQuestItems[1];
  EXPECT_EQ(free.GetCurrentState(), QuestState::Complete);
  // With a target of 0 a plain division would have no meaning, so progress has to be given as a
  // full 1.
  EXPECT_FLOAT_EQ(free.GetProgress(), 1.0f);
  const tovan::DailyQuestItem& daily = scene->setting->dailyQuestItems[0];
  // 5 over a target of 2 stays 5/2 and 2.5; anything that draws a bar from this value must be
  // ready for more than 1.
  tovan::BaseFrameworkView::FillQuest(0, 5);
  EXPECT_EQ(daily.GetProgressString(), "5/2");
  EXPECT_FLOAT_EQ(daily.GetProgress(), 2.5f);
}

// Claims the same quest three times: too early, when due, and again after it was taken. Each claim
// is followed by 3.5 seconds, so that a late payment would show up too.
TEST_F(Quests, ADailyQuestPaysOnlyWhenCompleteAndOnceADay) {
  auto* view = AddView<tovan::GenericQuestItemView>("Quest");
  view->Setup(scene->setting->dailyQuestItems[0]);
  view->GetReward();
  RunFor(3.5f);
  EXPECT_EQ(Player().gem.Value(), 0) << "an item in progress pays nothing";
  EXPECT_EQ(view->State(), QuestState::InProgress);

  tovan::BaseFrameworkView::FillQuest(0, 2);
  // The view is told to refresh after the quest is filled, so that its state is current when the
  // claim is made.
  view->UpdateStatus();
  ASSERT_EQ(view->State(), QuestState::Complete);
  view->GetReward();
  EXPECT_EQ(view->State(), QuestState::Taken) << "the take is recorded before the reward animation ends";
  // The record is checked with no frame run since the claim. A second press during the animation
  // therefore already meets a taken quest.
  EXPECT_TRUE(Daily().dailyQuestChecker[0]);
  RunFor(3.5f);
  EXPECT_EQ(Player().gem.Value(), 3);
  // The stored balance must match the one in memory, so the grant has been saved and not just
  // shown.
  EXPECT_EQ(Stored("gem"), 3);
  view->GetReward();
  RunFor(3.5f);
  EXPECT_EQ(Player().gem.Value(), 3) << "a taken quest pays nothing more today";
}

// 25 passes the targets 10 and 20 but not 30, so two claims pay 3 and then 5, and a third pays
// nothing.
TEST_F(Quests, AnAchievementClaimMovesToTheNextMilestone) {
  auto* view = AddView<tovan::GenericQuestItemView>("Achievement");
  const AchievementItem& item = scene->setting->achievementItems[0];
  Player().achievementData.Set(item.key, 25);
  view->Setup(item);
  view->GetReward();
  // The index moves on with no frame run, before the reward has been paid. The view is still
  // Complete because 25 also covers the next target, 20.
  EXPECT_EQ(item.CurrentIndex(), 1);
  EXPECT_EQ(view->State(), QuestState::Complete);
  RunFor(3.5f);
  EXPECT_EQ(Player().gem.Value(), 3);
  // Leaves a pause after the first reward, so the next call counts as a claim of its own and not
  // as a repeated press.
  RunFor(1.1f);
  view->GetReward();
  RunFor(3.5f);
  EXPECT_EQ(Player().gem.Value(), 8);
  EXPECT_EQ(view->State(), QuestState::InProgress);
  view->GetReward();
  RunFor(3.5f);
  EXPECT_EQ(Player().gem.Value(), 8) << "the third milestone is not reached";
}

// Tries the check-in three times: by the button, directly while that take is still running, and
// once more after it has ended. Only the first may pay.
TEST_F(Quests, TheCheckInOffersTheLastRewardPastTheRowAndGrantsOnceForRepeatedPresses) {
  tovan::PopupDailyReward* popup = nullptr;
  {
    engine::ConstructionScope scope;
    popup = AddPopup<tovan::PopupDailyReward>(*scene, "PopupDailyReward");
    popup->takeButton = popup->gameObject()->AddComponent<engine::ui::Button>();
    for (int i = 0; i < 7; ++i)
      popup->items.emplace_back(AddChild<tovan::DailyGiftItemView>(popup, "Day" + std::to_string(i)));
    // A progress of 9 lies beyond the seven cells, so the popup has to settle on the last one,
    // index 6. It is set before the popup registers and reads it.
    Player().dailyGiftProgress = 9;
  }
  popup->CheckRegister();
  popup->UpdateStatus();
  EXPECT_TRUE(popup->items[6]->IsCurrent());
  EXPECT_FALSE(popup->items[5]->IsCurrent());
  ASSERT_TRUE(popup->takeButton->Click());
  EXPECT_TRUE(popup->IsTaking());
  // No frame has passed since the click, so this call meets a take in progress and must be
  // ignored.
  popup->TakeReward();
  RunFor(3.5f);
  EXPECT_EQ(Player().gem.Value(), 7) << "the seventh reward, once";
  // The player's data and the daily data each hold a flag of this name, and a take has to set
  // both.
  EXPECT_TRUE(Player().dailyGiftChecked);
  EXPECT_TRUE(Daily().dailyGiftChecked);
  RunFor(1.1f);
  // The earlier take is over by now, so it is the record of today's check-in that has to refuse
  // this one.
  popup->TakeReward();
  RunFor(3.5f);
  EXPECT_EQ(Player().gem.Value(), 7) << "one check-in a day";
}

// Checks a bar with one milestone taken, one reached and one still ahead, then claims until
// nothing more is due.
TEST_F(Quests, MilestoneMarksAreTakenReadyOrNotActiveAndOnlyAReachedMilestonePays) {
  tovan::AchievementProgressBar* bar = nullptr;
  {
    engine::ConstructionScope scope;
    bar = AddView<tovan::AchievementProgressBar>("Bar");
    bar->key = 5;
    // The bar gets three empty slots in place of marks, so it has to cope with null bindings; the
    // states are read from GetStates instead.
    for (int i = 0; i < 3; ++i) bar->finishStateBindings.emplace_back(nullptr);
  }
  ASSERT_NE(bar->Achievement(), nullptr);
  Player().achievementData.Set(5, 25);
  Player().achievementChecker.Set(5, 1);
  // With one claim and a progress of 25, the milestone at 10 is taken (4), the one at 20 is ready
  // (2) and the one at 30 is not active (0).
  EXPECT_EQ(bar->GetStates(25), (std::vector<int>{4, 2, 0}));
  bar->Claim();
  EXPECT_EQ(Player().achievementChecker[5], 2);
  RunFor(3.5f);
  EXPECT_EQ(Player().gem.Value(), 5);
  RunFor(1.1f);
  bar->Claim();
  // Both ways to claim are tried on the third milestone: 25 is short of 30, so neither may move
  // the counter or pay.
  bar->OpenMultiple();
  RunFor(3.5f);
  EXPECT_EQ(Player().achievementChecker[5], 2) << "the third milestone is not reached";
  EXPECT_EQ(Player().gem.Value(), 5);
}

// Three badges: one for the gift, one for the daily quests, and a parent that lights when a badge
// below it does.
TEST_F(Quests, ABadgeLightsForAnUntakenGiftOrAFinishedQuestAndGoesOutWhenVisited) {
  auto* gift = AddView<tovan::NotifyChecker>("GiftBadge");
  gift->notifies = {tovan::NotifyEnum::DailyGift};
  auto* quests = AddView<tovan::NotifyChecker>("QuestBadge");
  quests->notifies = {tovan::NotifyEnum::DailyQuest};
  auto* parent = AddView<tovan::NotifyChecker>("Parent");
  // The parent lists itself as a child. Following that link again and again would never end, so
  // the check must stop at a badge it is already visiting.
  parent->notifyCheckers = {quests, parent};  // a cycle is cut
  EXPECT_TRUE(gift->HasNotify());
  EXPECT_TRUE(quests->HasNotify()) << "the quest with target 0 is complete";
  EXPECT_TRUE(parent->HasNotify());
  // Opening the quest badge silences it although the quest is still complete, and the parent goes
  // dark with it because it has no other source.
  quests->SetOpened();
  EXPECT_FALSE(quests->HasNotify());
  EXPECT_FALSE(quests->gameObject()->activeSelf());
  EXPECT_FALSE(parent->HasNotify());
  // Asking for a single answer about All, AdsRewarded or the number 7 is an error and throws. The
  // message about All must appear in the log exactly once.
  EXPECT_THROW(tovan::NotifyChecker::HasNotify(tovan::NotifyEnum::All), std::out_of_range);
  EXPECT_EQ(log().Count("cannot notify all"), 1);
  EXPECT_THROW(tovan::NotifyChecker::HasNotify(tovan::NotifyEnum::AdsRewarded), std::out_of_range);
  EXPECT_THROW(tovan::NotifyChecker::HasNotify(static_cast<tovan::NotifyEnum>(7)), std::out_of_range);
  // The flag is changed directly in the daily data, and the badge is then told to look again
  // before its object is checked.
  Daily().dailyGiftChecked = true;
  gift->CheckNotify();
  EXPECT_FALSE(gift->gameObject()->activeSelf());
}

// Claims rewards through the static entry point of the manager, on an event placed in the static
// data by hand; no manager is created.
TEST_F(Quests, ADayEventRewardNeedsItsTargetAndIsTakenOnce) {
  tovan::EventDescriptor descriptor;
  descriptor.eventKey = 6;
  descriptor.startEpochDate = 1;
  // 400 days from day 1 cover any day of a year, even a leap year, so this test does not depend on
  // the clock.
  descriptor.activeDays = 400;
  descriptor.rewards = {Reward(2, 10), Reward(4, 20), Reward(6, 30)};
  // Taken by reference: the assignment replaces the event held by the static data, which is the
  // one TakeEventReward then works on.
  auto& event = tovan::StaticDataController::CurrentEventDayPlayerData();
  event = tovan::CurrentEventDayPlayerData(descriptor);
  event->Validate();
  event->progress = 15;
  tovan::ProgressState state{};
  // 15 has reached the first target, 10, which is not claimed yet, so index 0 is current and
  // Ready. Once it is claimed, the current target is 20 and the state goes back to InProgress.
  EXPECT_EQ(event->GetCurrentTargetIndex(state), 0);
  EXPECT_EQ(state, tovan::ProgressState::Ready);
  tovan::EarningRewardSetting setting;
  EXPECT_FALSE(tovan::EventDayManager::TakeEventReward(1, setting)) << "20 is not reached";
  EXPECT_TRUE(tovan::EventDayManager::TakeEventReward(0, setting));
  EXPECT_FALSE(tovan::EventDayManager::TakeEventReward(0, setting));
  EXPECT_EQ(event->GetCurrentTargetIndex(state), 1);
  EXPECT_EQ(state, tovan::ProgressState::InProgress);
  RunFor(3.5f);
  EXPECT_EQ(Player().gem.Value(), 2);
  // The test does not save anything itself, so a claim in the file shows that taking a reward
  // stores the event together with its progress.
  const auto stored = tovan::CurrentEventDayPlayerData::Load();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->claimed, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(stored->progress, 15);
}

// The bar last showed 5 and the player now stands at 25, so the count passes the targets 10 and
// 20. Both are then claimed one after the other without any call from the test.
TEST_F(Quests, AnAnimatedBarCountsOnFromWhatItShowedAndChainsTheClaimsOfReadyMilestones) {
  tovan::AchievementProgressBarWithAnim* bar = nullptr;
  std::vector<bindingtest::Shown*> marks;
  {
    // Bar, count and marks are wired and the counters are set before the scope closes, so the bar
    // starts with the old and the new progress both in place.
    engine::ConstructionScope scope;
    bar = AddView<tovan::AchievementProgressBarWithAnim>("AnimatedBar");
    bar->key = 5;
    bar->delay = 0.5f;
    auto* count = AddChild<tovan::TweenDisplayText>(bar, "Count");
    count->text = count->gameObject()->AddComponent<engine::ui::Text>();
    bar->progressFill.emplace_back(count);
    for (int i = 0; i < 3; ++i) {
      marks.push_back(AddChild<bindingtest::Shown>(bar, "Mark" + std::to_string(i)));
      bar->finishStateBindings.emplace_back(marks.back());
    }
    // The progress this bar showed last time, kept per achievement key. The count starts from here
    // instead of from 0.
    engine::PlayerPrefs::SetInt("achievement_5", 5);
    Player().achievementData.Set(5, 25);
  }
  // Mark 0 lit Ready while mark 1 still showed NotActive: the marks light one by one as the count passes them.
  auto readyFirst = [&] { return !marks[0]->values.empty() && marks[0]->values.back() == 2; };
  // Steps frame by frame and stops as soon as the first mark shows 2, for ready. A fixed wait
  // could run past the moment when only that mark is lit.
  for (int frame = 0; frame < 180 && !readyFirst(); ++frame) Step();
  ASSERT_TRUE(readyFirst());
  EXPECT_EQ(marks[1]->values.back(), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("achievement_5"), 25) << "the progress shown is kept";
  // Long enough for the rest of the count and two reward presentations in a row.
  RunFor(12.0f);
  EXPECT_EQ(Player().achievementChecker[5], 2) << "the first claim's update opened the second";
  EXPECT_EQ(Player().gem.Value(), 3 + 5);
  // Milestones 10 and 20 end up taken; the one at 30 stays not active, as 25 does not reach it.
  EXPECT_EQ((std::vector<int>{marks[0]->values.back(), marks[1]->values.back(), marks[2]->values.back()}),
            (std::vector<int>{4, 4, 0}));
}

// Posts three messages at once and records when the text changes, which gives both the order and
// the spacing of the toasts.
TEST_F(Quests, ToastsShowOneAfterAnotherInTheOrderTheyArrived) {
  tovan::InGameNotificationHandler* toasts = nullptr;
  engine::ui::Text* text = nullptr;
  {
    engine::ConstructionScope scope;
    toasts = AddView<tovan::InGameNotificationHandler>("Toasts");
    auto* shown = AddChild<tovan::RxAnimator>(toasts, "Toast");
    // Growing and shrinking take half a second each, so a toast lasts at least one second. At 60
    // frames a second, that is the gap of 60 frames required below.
    shown->scaleIn = {true, {1.0f, 1.0f, 1.0f}, 0.5f};
    shown->scaleOut = {true, {0.0f, 0.0f, 0.0f}, 0.5f};
    toasts->anims.emplace_back(shown);
    auto* binding = AddChild<tovan::BindingToStringTextChange>(shown, "Text");
    text = binding->gameObject()->AddComponent<engine::ui::Text>();
    binding->_text = text;
    toasts->textChange = binding;
  }
  // No frame runs between the messages, so the second and third arrive while the first is showing
  // and have to queue.
  for (const char* message : {"one", "two", "three"})
    tovan::SubjectController::InGameNotification().OnNext({std::string("quest"), std::string(message)});
  std::vector<std::string> seen;
  std::vector<int> frames;
  for (int frame = 0; frame < 60 * 5; ++frame) {
    // Only a change of text is noted, with its frame. The first reading comes before any step, so
    // the first message must already have been written when it was posted.
    if (seen.empty() || seen.back() != text->text()) {
      seen.push_back(text->text());
      frames.push_back(frame);
    }
    Step();
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"one", "two", "three"}));
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_GE(frames[1] - frames[0], 60) << "each toast waits for the one before";
  EXPECT_GE(frames[2] - frames[1], 60);
  EXPECT_FALSE(toasts->Busy());
}

// Covers what a claim sends out: the notice that makes badges check again, and one analytics event
// with the reward and a name.
TEST_F(Quests, ClaimsPostTheRewardTakenAndTheQuestsNameAndBadgesRecheckASecondLater) {
  RunFor(1.5f);  // the analytics service is ready
  std::vector<int> allAt;
  // Captured by reference by the watcher below, so each notice is stamped with the frame it
  // arrives in. It stays 0 until the loop starts counting.
  int frame = 0;
  rx::Disposable watch = tovan::SubjectController::NotifyEvent().AsObservable().Subscribe([&](tovan::NotifyEnum topic) {
    if (topic == tovan::NotifyEnum::All) allAt.push_back(frame);
  });
  auto* view = AddView<tovan::GenericQuestItemView>("Quest");
  view->Setup(scene->setting->dailyQuestItems[0]);
  tovan::BaseFrameworkView::FillQuest(0, 2);
  view->UpdateStatus();
  // Drops any notices caused by setting up and filling the quest, so that only those following the
  // claim are counted.
  allAt.clear();
  view->GetReward();
  // 90 frames are one and a half seconds: enough for the delayed notice to arrive and for an
  // unwanted second one to show up.
  for (; frame < 90; ++frame) Step();
  ASSERT_EQ(allAt.size(), 1u);
  EXPECT_NEAR(allAt[0], 60, 4) << "1 s after the claim";

  auto* achievement = AddView<tovan::GenericQuestItemView>("Achievement");
  Player().achievementData.Set(5, 25);
  achievement->Setup(scene->setting->achievementItems[0]);
  achievement->GetReward();
  RunFor(3.5f);
  // The quest key's name needs the game's enum lists, which this scene lacks; the game's scene test reads it.
  auto reward = [](const char* event) {
    // Gives the first parameter only if the event was posted exactly once with exactly two
    // parameters. Otherwise an empty parameter is returned and the comparison fails, with no read
    // past the end of a list.
    const auto posted = sdk::Analytics::EventsNamed(event);
    return posted.size() == 1 && posted[0].parameters.size() == 2 ? posted[0].parameters[0] : sdk::Parameter{};
  };
  EXPECT_EQ(reward("daily_quest"), sdk::Parameter::Integer("diamond", 3));
  // The claim moves the item on to its second milestone, which pays 5. The 3 shows that the event
  // carries the reward just granted and not the one now current.
  EXPECT_EQ(reward("achievement"), sdk::Parameter::Integer("diamond", 3))
      << "the first milestone's reward, the one taken";
  EXPECT_EQ(sdk::Analytics::EventsNamed("achievement")[0].Names(), (std::vector<std::string>{"diamond", "name"}));
  watch.Dispose();
}

// Takes one check-in on the third day and then reads what the cells, the popup's own toggle and
// the analytics event were given.
TEST_F(Quests, ATakenCheckInShowsItsCellsTakenAndTheNextHighlightedAndPostsTheDayTaken) {
  RunFor(1.5f);  // the analytics service is ready
  tovan::PopupDailyReward* popup = nullptr;
  std::vector<bindingtest::Toggled*> taken;
  std::vector<bindingtest::Toggled*> highlighted;
  bindingtest::Toggled* onTaken = nullptr;
  {
    engine::ConstructionScope scope;
    popup = AddPopup<tovan::PopupDailyReward>(*scene, "PopupDailyReward");
    onTaken = AddChild<bindingtest::Toggled>(popup, "OnTaken");
    popup->onTaken.emplace_back(onTaken);
    for (int i = 0; i < 7; ++i) {
      auto* cell = AddChild<tovan::DailyGiftItemView>(popup, "Day" + std::to_string(i));
      taken.push_back(AddChild<bindingtest::Toggled>(cell, "Taken"));
      highlighted.push_back(AddChild<bindingtest::Toggled>(cell, "Border"));
      cell->takens.emplace_back(taken.back());
      cell->borders.emplace_back(highlighted.back());
      popup->items.emplace_back(cell);
    }
    // Progress counts from zero, so 2 means two days taken and the third cell due, which pays 3.
    Player().dailyGiftProgress = 2;
  }
  popup->CheckRegister();
  // Called directly, since no take button is assigned in this test; the popup has to work without
  // one.
  popup->TakeReward();
  RunFor(3.5f);
  ASSERT_TRUE(Daily().dailyGiftChecked);
  EXPECT_EQ(Player().gem.Value(), 3) << "the third reward";
  std::vector<bool> takenShown;
  std::vector<bool> highlightShown;
  for (int i = 0; i < 7; ++i) {
    takenShown.push_back(taken[i]->triggered.back());
    highlightShown.push_back(highlighted[i]->triggered.back());
  }
  // The take covers cell 2, so the first three cells are taken and the highlight moves on to cell
  // 3.
  EXPECT_EQ(takenShown, (std::vector<bool>{true, true, true, false, false, false, false}));
  EXPECT_EQ(highlightShown, (std::vector<bool>{false, false, false, true, false, false, false}));
  EXPECT_TRUE(onTaken->triggered.back());
  const auto posted = sdk::Analytics::EventsNamed("daily_reward");
  ASSERT_EQ(posted.size(), 1u);
  // The day posted is the progress before the take, counted from zero: 2 for the third day.
  EXPECT_EQ(posted[0].parameters, (std::vector<sdk::Parameter>{sdk::Parameter::Integer("day", 2)}));
}

// The bar has two reward types: the ordinary one shows the popup, and `rewardTypeFlag2` applies to
// the last milestone only.
TEST_F(Quests, TheBarsLastMilestoneIsShownAndClaimedByItsOwnRewardType) {
  tovan::AchievementProgressBar* bar = nullptr;
  {
    engine::ConstructionScope scope;
    bar = AddView<tovan::AchievementProgressBar>("Bar");
    bar->key = 5;
    bar->rewardTypeFlag2 = tovan::RewardTypeFlag::ClaimQuietly;
  }
  Player().achievementData.Set(5, 30);
  // One claim made and 30 reached, so the milestones at 20 and 30 are both due, paying 5 and 7.
  Player().achievementChecker.Set(5, 1);
  bar->Claim();
  EXPECT_TRUE(single->IsShowing()) << "the second milestone in the popup";
  RunFor(3.5f);
  EXPECT_EQ(Player().gem.Value(), 5);
  RunFor(1.1f);
  bar->Claim();
  EXPECT_FALSE(single->IsShowing()) << "the last one quietly";
  // No frame has run since the claim, so a quiet reward must be paid within the call itself.
  EXPECT_EQ(Player().gem.Value(), 5 + 7);
  // The start over is checked after this refresh. Both counters go back to 0 together; resetting
  // only the claims would make the old milestones payable again.
  bar->UpdateCurrentProgress();
  EXPECT_EQ(Player().achievementChecker[5], 0) << "a fully claimed list starts over";
  EXPECT_EQ(Player().achievementData[5], 0);
}

}  // namespace
