// A reward claimed in the running game: the reward display's popup, pressed by the player, leaves the player file
// holding the reward exactly once: ahead of the claim (the next frame's pre-save), after it, and after a relaunch.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "economy/rewards/PopupShowReward.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/GameObject.h"
#include "tests/app/scene/LaunchedScene.h"
#include "tests/support/kernel/PlayerFile.h"
#include "ui/popups/PopupManager.h"

namespace Mobrix {
namespace {

class RewardClaimScene : public scenetest::LaunchedScene {
 protected:
  static tovan::ReactivePlayerData& Player() { return tovan::BaseFrameworkView::PlayerData(); }
  static int StoredGems() { return testkit::StoredPlayerCounter("gem"); }
  void LaunchToHome() {
    Launch(3, GameScene::Build);
    ASSERT_TRUE(RunUntil([] { return OnHome(); }, 10.0f)) << _messages.str();
  }
  /// At home with 100 gold and no gems, asks two rewards in one frame: 5 then 7 gems, each for 10 gold.
  void AskTwoRewards(tovan::PopupShowReward*& popup, std::vector<std::shared_ptr<tovan::Trade>>& trades) {
    LaunchToHome();
    Player().gold.SetValue(100);
    Player().gem.SetValue(0);
    ASSERT_TRUE(Player().Save());
    popup = Screens().popupManager->Resolve<tovan::PopupShowReward>();
    ASSERT_NE(popup, nullptr);
    for (int gems : {5, 7}) {
      trades.push_back(std::make_shared<tovan::Trade>(tovan::Product(tovan::Quantity::Gold, 10),
                                                      tovan::Product(tovan::Quantity::Diamond, gems)));
      ASSERT_TRUE(
          Screens().ShowReward(tovan::ShowRewardInput(trades.back(), tovan::RewardTypeFlag::IsReward, false), nullptr));
    }
  }
};

TEST_F(RewardClaimScene, APressedRewardIsInThePlayerFileOnceBeforeAndAfterTheClaimAndAfterARelaunch) {
  LaunchToHome();
  const int gems = Player().gem.Value();
  auto trade = std::make_shared<tovan::Trade>(tovan::Product::Free(), tovan::Product(tovan::Quantity::Diamond, 25));
  Screens().ShowReward(tovan::ShowRewardInput(trade, tovan::RewardTypeFlag::IsReward, false), nullptr);
  auto* popup = engine::GameObject::Find("PopupShowReward")->GetComponent<tovan::PopupShowReward>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(RunUntil([] { return tovan::ReactivePlayerData::IsIgnoringSave(); }, 0.5f)) << "the pre-save";
  EXPECT_EQ(StoredGems(), gems + 25) << "written ahead of the claim";
  EXPECT_EQ(Player().gem.Value(), gems);

  ASSERT_TRUE(RunUntil([&] { return popup->claimButton->interactable(); }, 2.0f));
  ASSERT_TRUE(popup->claimButton->Click());
  popup->claimButton->Click();  // a second press grants nothing
  ASSERT_TRUE(RunUntil([&] { return !popup->IsShowing(); }, 4.0f)) << _messages.str();
  EXPECT_EQ(Player().gem.Value(), gems + 25);
  EXPECT_EQ(StoredGems(), gems + 25);
  EXPECT_FALSE(tovan::ReactivePlayerData::IsIgnoringSave());

  LaunchToHome();
  EXPECT_EQ(Player().gem.Value(), gems + 25);
  EXPECT_EQ(StoredGems(), gems + 25);
}

TEST_F(RewardClaimScene, ASecondRewardAskedWhileTheFirstWaitsForItsPressWaitsItsTurnAndBothArePaid) {
  tovan::PopupShowReward* popup = nullptr;
  std::vector<std::shared_ptr<tovan::Trade>> trades;
  ASSERT_NO_FATAL_FAILURE(AskTwoRewards(popup, trades));
  for (const auto& trade : trades) {
    SCOPED_TRACE(trade->Products().front().amount);
    ASSERT_TRUE(RunUntil([&] { return popup->IsShowing() && popup->Input()->trade == trade; }, 3.0f))
        << _messages.str();
    ASSERT_TRUE(RunUntil([&] { return popup->claimButton->interactable(); }, 2.0f));
    ASSERT_TRUE(popup->claimButton->Click());
    ASSERT_TRUE(RunUntil([&] { return !popup->IsShowing(); }, 4.0f)) << _messages.str();
  }
  EXPECT_EQ(Player().gem.Value(), 12);
  EXPECT_EQ(Player().gold.Value(), 80);
  EXPECT_EQ(StoredGems(), 12);
  EXPECT_EQ(testkit::StoredPlayerCounter("gold"), 80);

  LaunchToHome();
  EXPECT_EQ(Player().gem.Value(), 12);
  EXPECT_EQ(Player().gold.Value(), 80);
}

// Each request is written ahead in its own step: the second, asked in the same frame as the first, is on disk from
// the end of that frame on, at every frame while it waits its turn and until both are claimed.
TEST_F(RewardClaimScene, ASecondRewardWaitingItsTurnIsOnDiskFromItsOwnRequestOn) {
  tovan::PopupShowReward* popup = nullptr;
  std::vector<std::shared_ptr<tovan::Trade>> trades;
  ASSERT_NO_FATAL_FAILURE(AskTwoRewards(popup, trades));
  const auto bothOnDisk = [] { return StoredGems() == 12 && testkit::StoredPlayerCounter("gold") == 80; };
  int frames = 0;
  const auto step = [&] {
    _launch->Step(kFrame);
    ++frames;
    EXPECT_TRUE(bothOnDisk()) << "frame " << frames << ": gems " << StoredGems() << ", gold "
                              << testkit::StoredPlayerCounter("gold");
  };
  step();
  for (const auto& trade : trades) {
    SCOPED_TRACE(trade->Products().front().amount);
    for (float t = 0; t < 3.0f && !(popup->IsShowing() && popup->Input()->trade == trade); t += kFrame) step();
    ASSERT_TRUE(popup->IsShowing() && popup->Input()->trade == trade) << _messages.str();
    for (float t = 0; t < 2.0f && !popup->claimButton->interactable(); t += kFrame) step();
    ASSERT_TRUE(popup->claimButton->Click());
    for (float t = 0; t < 4.0f && popup->IsShowing(); t += kFrame) step();
    ASSERT_FALSE(popup->IsShowing()) << _messages.str();
  }
  for (float t = 0; t < 1.0f; t += kFrame) step();
  EXPECT_EQ(Player().gem.Value(), 12);
  EXPECT_EQ(Player().gold.Value(), 80);
  EXPECT_FALSE(tovan::ReactivePlayerData::IsIgnoringSave());
}

}  // namespace
}  // namespace Mobrix
