// The achievement presentation at the end of a level: its progress rises by the value it is played with, the view
// plays out, and a milestone that is now reached is claimed through the reward popup; an unfinished or fully taken
// achievement grants nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/base/BaseRxAnimator.h"
#include "economy/quests/GenericQuestItemView.h"
#include "economy/quests/ObservableViewAchievement.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/game/economy/rewards/RewardScene.h"
#include "ui/popups/PopupManager.h"

namespace {

using tovan::QuestState;

/// An Out that lasts half a real second.
class HalfSecondOut : public tovan::BaseRxAnimator {
 public:
  TOVAN_TYPE(HalfSecondOut, tovan::BaseRxAnimator)
  int outs = 0;
  // Offers an Out and no In. The other two routines end at once, so the only time this animator
  // adds is its half second.
  bool HasOut() const override { return true; }
  bool HasIn() const override { return false; }

 protected:
  engine::Routine ThisDoAnimate_In() override { co_return; }
  // Counts after the wait, so `outs` tells how many Outs have finished, not how many have started.
  engine::Routine ThisDoAnimate_Out() override {
    co_await engine::WaitForSecondsRealtime{0.5f};
    ++outs;
  }
  engine::Routine ThisDoAnimate_InThenOut() override { co_return; }
};

// The achievement, its item view and both player counters use this one key; they have to agree for
// the view to show the right achievement.
constexpr int kKey = 5;

// Scene with one achievement of two milestones, 10 paying 3 diamonds and 20 paying 5, and a finish
// view that has one Out animation and one counted action.
class AchievementPresentation : public economytest::RewardScene {
 protected:
  void Configure(testkit::RootScene& s) override {
    tovan::AchievementItem item;
    item.key = kKey;
    item.rewards = {tovan::Product(tovan::Quantity::Diamond, 3, 0, 10, 0),
                    tovan::Product(tovan::Quantity::Diamond, 5, 0, 20, 0)};
    s.setting->achievementItems = {item};
    item_ = AddChild<tovan::AchievementItemView>(&*s.screenRoot, "Achievement");
    item_->key = kKey;
    view = AddChild<tovan::ObservableViewAchievement>(&*s.screenRoot, "AchievementFinish");
    out = AddChild<HalfSecondOut>(view, "Out");
    action = AddChild<bindingtest::CountedAction>(view, "Action");
    view->achievementView = item_;
    view->anims = {engine::Ref<tovan::BaseRxAnimator>(out)};
    view->actionScripts = {engine::Ref<tovan::BaseActionScript>(action)};
  }
  /// Plays the view with [add] over `progress` with `claimed` milestones taken.
  void Play(int progress, int claimed, int add) {
    // Both counters are set before the view is subscribed to, so it starts from the wanted
    // milestone. The balance is noted here as well, because Gems() reports only what was gained
    // since.
    Player().achievementData.Set(kKey, progress);
    Player().achievementChecker.Set(kKey, claimed);
    gemsBefore = Player().gem.Value();
    done = std::make_shared<bool>(false);
    // The completion handler holds its own share of the flag, so the flag outlives whichever of
    // fixture and subscription goes first. The subscription is kept in `played` for the length of
    // the test.
    played = view->Observable(std::vector<int>{add}).Subscribe([](const rx::Unit&) {}, {}, [d = done] { *d = true; });
  }
  /// Frames until `reached` holds, for at most `seconds`.
  bool RunUntil(const std::function<bool()>& reached, float seconds) {
    // Tests the condition before each frame, and the return tests it once more, so a condition met
    // by the very last frame still counts.
    for (float t = 0.0f; t < seconds && !reached(); t += kFrame) Step();
    return reached();
  }
  int Gems() const { return Player().gem.Value() - gemsBefore; }
  bool PopupShows() const { return scene->popupManager->AnyPopupShow(); }

  tovan::AchievementItemView* item_ = nullptr;
  tovan::ObservableViewAchievement* view = nullptr;
  HalfSecondOut* out = nullptr;
  bindingtest::CountedAction* action = nullptr;
  int gemsBefore = 0;
  std::shared_ptr<bool> done;
  rx::Disposable played;
};

// Timeline from the start: actions at 1 s, progress from 2 to 6 at 1.5 s, Out from 4.5 s to 5 s.
// The checks fall at 0.95, 1.05, 1.55, 4.45 and 5.1 s, just before or after each step, so a
// changed delay fails at the step it belongs to. 6 is short of 10, so nothing is claimed.
TEST_F(AchievementPresentation, AnUnfinishedAchievementGetsItsProgressPlaysOutAndClaimsNothing) {
  Play(2, 0, 4);
  RunFor(0.95f);
  EXPECT_EQ(action->starts, 0) << "the actions wait a second";
  RunFor(0.1f);
  EXPECT_EQ(action->starts, 1);
  EXPECT_EQ(Player().achievementData[kKey], 2) << "the progress waits half a second more";
  RunFor(0.5f);
  EXPECT_EQ(Player().achievementData[kKey], 6);
  EXPECT_EQ(item_->State(), QuestState::InProgress);
  RunFor(2.9f);
  EXPECT_EQ(out->outs, 0) << "the new progress shows for three seconds";
  RunFor(0.65f);
  EXPECT_EQ(out->outs, 1);
  EXPECT_TRUE(*done) << "ends with its Out";
  EXPECT_FALSE(PopupShows());
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(Player().achievementChecker[kKey], 0);
  EXPECT_TRUE(log().Problems().empty());
}

// 8 + 4 = 12 passes the first target and not the second, so exactly one reward of 3 is due. The
// Out ends at 5 s and the claim follows at 5.2 s; the checks at 5.1 s and 5.3 s lie on either
// side.
TEST_F(AchievementPresentation, AReachedMilestoneIsClaimedOnceAfterTheOutAndTheViewWaitsForTheRewardPopup) {
  Play(8, 0, 4);
  RunFor(5.1f);
  ASSERT_EQ(out->outs, 1);
  EXPECT_EQ(item_->State(), QuestState::Complete);
  EXPECT_FALSE(PopupShows()) << "the claim waits a fifth of a second after the Out";
  RunFor(0.2f);
  EXPECT_TRUE(PopupShows()) << "the reward shows";
  EXPECT_EQ(Player().achievementChecker[kKey], 1) << "the milestone is taken at once";
  EXPECT_FALSE(*done) << "the view waits while a popup shows";
  // The end depends on the reward popup closing, so the test waits for the flag with a limit
  // instead of a fixed time.
  ASSERT_TRUE(RunUntil([&] { return *done; }, 6.0f));
  EXPECT_FALSE(PopupShows());
  EXPECT_EQ(Gems(), 3);
  EXPECT_EQ(Stored("gem"), Player().gem.Value()) << "the grant is saved";
}

// Progress starts at 30, past the last target of 20, with both milestones claimed. Adding 5 must
// not make anything due again.
TEST_F(AchievementPresentation, AReplayOverAFullyTakenAchievementGrantsNothing) {
  Play(30, 2, 5);
  ASSERT_TRUE(RunUntil([&] { return *done; }, 8.0f));
  EXPECT_EQ(item_->State(), QuestState::Taken);
  EXPECT_FALSE(PopupShows());
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(Player().achievementChecker[kKey], 2);
  // A claim that was tried and refused would leave the same balance and counters, so only the log
  // can show that none was attempted.
  for (const std::string& line : log().Messages())
    EXPECT_EQ(line.find("is not complete"), std::string::npos) << "no claim is even tried: " << line;
}

// The state is treated as a set of bits: bit 4 must be set and bit 8 clear. So 4 | 8 is refused,
// while the extra bit in 1 | 4 does no harm.
TEST(ObservableViewAchievement, OnlyAFinishedAndUntakenMilestoneIsClaimable) {
  const struct {
    int state;
    bool claimable;
  } cases[] = {{0, false}, {2, false}, {4, true}, {8, false}, {4 | 8, false}, {1 | 4, true}};
  for (const auto& c : cases)
    EXPECT_EQ(tovan::ObservableViewAchievement::Claimable(static_cast<QuestState>(c.state)), c.claimable) << c.state;
}

}  // namespace
