// Ads in the running game, on the simulated ad network the hosts use: a lost level's continue popup offers a
// rewarded video that continues the level once it paid, and the ad break shows its interstitial.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/rewards/StandaloneAdsButtonView.h"
#include "game/puzzle/GameState.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/MobileAds.h"
#include "platform/sdk/RemoteConfig.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/FireBaseController.h"
#include "tests/app/scene/LaunchedScene.h"
#include "ui/dialogs/DialogAdBreak.h"

namespace Mobrix {
namespace {

// Each test scripts the ad break interval, starts a level and runs the game until the popup or
// dialog it wants appears. LaunchWithAdBreak comes before PlayLevel, because the interval arrives
// with the remote values. What happened is then read from three places: the scene's objects, the
// ad network's list of calls and the recorded analytics events.
class AdsSceneTest : public scenetest::LaunchedScene {
 protected:
  /// A launch whose first remote fetch draws the ad break between `from` and `to` seconds of play.
  void LaunchWithAdBreak(int from, int to) {
    Launch(5, GameScene::Build);
    // The script is in place before the first RunUntil below. Equal bounds, as in (3, 3), leave a
    // single possible value, so the break comes at a known time.
    sdk::RemoteConfig::DefaultInstance().ScriptFetch(sdk::FetchScript::Completed(
        {{"ad_break_random_from", std::to_string(from)}, {"ad_break_random_to", std::to_string(to)}}));
    ASSERT_TRUE(RunUntil([&] { return OnHome(); }, 10.0f)) << _messages.str();
    // The level must not begin until the fetched values have arrived.
    ASSERT_TRUE(RunUntil([] { return tovan::FireBaseController::FireBaseRemoteReady(); }, 5.0f));
  }
  void PlayLevel(int level) {
    tovan::BaseFrameworkView::PlayerData().tutorialStep = -1;  // the ad break waits for the tutorial's end
    Controller().SelectLevel(level);
    ASSERT_TRUE(RunUntil([&] { return Controller().GameState() == GameState::Playing; }, 5.0f)) << _messages.str();
  }
  // A missing object counts as not shown, and so does one whose parent is inactive.
  static bool Shown(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object && object->activeInHierarchy();
  }
  // Only entries that match "Show " plus the unit exactly are counted, so other calls for the same
  // unit do not add to it.
  static int Shows(const std::string& unit) {
    std::vector<std::string> calls = sdk::MobileAds::Calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), "Show " + unit));
  }
};

TEST_F(AdsSceneTest, TheContinuePopupOffersAVideoThatContinuesTheLevelOnceItPaid) {
  // The waits in this test add up to well under 1000 s, so no ad break can cut in.
  LaunchWithAdBreak(1000, 1000);
  PlayLevel(7);  // 105 s to play
  // Nobody plays, so the level is lost when its clock runs out; 110 s leaves 5 s to spare over the
  // 105.
  ASSERT_TRUE(RunUntil([&] { return Shown("PopupContinue2"); }, 110.0f)) << _messages.str();
  EXPECT_EQ(Controller().GameState(), GameState::Lose);
  auto* watch = engine::GameObject::Find("PopupContinue2")->GetComponentInChildren<tovan::StandaloneAdsButtonView>();
  ASSERT_NE(watch, nullptr);
  ASSERT_TRUE(RunUntil([&] { return watch->WatchAdsButton()->interactable(); }, 2.0f)) << "a video is loaded";

  ASSERT_TRUE(watch->WatchAdsButton()->Click());
  EXPECT_EQ(Shows(sdk::MobileAds::kSampleRewardedId), 1);
  ASSERT_TRUE(RunUntil([&] { return Controller().GameState() == GameState::Playing; }, 5.0f)) << _messages.str();
  EXPECT_EQ(Controller().CurrentGameSave->Get(static_cast<int>(GameSaveKey::TimeRemain)), 180);
  ASSERT_TRUE(RunUntil([&] { return !Shown("PopupContinue2"); }, 2.0f));
  // Five more seconds of play give a repeated reward time to show itself before the checks.
  RunUntil([] { return false; }, 5.0f);
  EXPECT_EQ(Controller().GameState(), GameState::Playing) << "a single reward, a single continue";
  EXPECT_EQ(sdk::Analytics::EventsNamed("video_rewarded").size(), 2u) << "the manager's record and the button's";
}

TEST_F(AdsSceneTest, TheAdBreakShowsItsInterstitialInsideTheLoadingOverlay) {
  LaunchWithAdBreak(3, 3);
  PlayLevel(0);
  ASSERT_TRUE(RunUntil([&] { return Shown("DialogAdBreak"); }, 10.0f)) << _messages.str();
  ASSERT_TRUE(RunUntil([&] { return !Shown("DialogAdBreak"); }, 6.0f));
  // This pins the order: once the dialog has gone the overlay is up with no show call made, and
  // the call follows within 2 s.
  EXPECT_EQ(Shows(sdk::MobileAds::kSampleInterstitialId), 0) << "the overlay fades in first";
  EXPECT_TRUE(Shown("LoadingTransition"));
  ASSERT_TRUE(RunUntil([&] { return Shows(sdk::MobileAds::kSampleInterstitialId) == 1; }, 2.0f));
  auto records = sdk::Analytics::EventsNamed("show_interstitial");
  // An assertion rather than an expectation, since records[0] is read next.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(std::get<std::string>(records[0].parameters.at(0).value), "ad_break");
  // The guard must be seen up first; waiting only for it to be down could succeed before the ad
  // had opened.
  ASSERT_TRUE(RunUntil([&] { return tovan::AdsManager::OpenAdsOrInterstitialOpened(); }, 1.0f));
  ASSERT_TRUE(RunUntil([&] { return !tovan::AdsManager::OpenAdsOrInterstitialOpened(); }, 8.0f))
      << "the guard falls after the ad";
}

}  // namespace
}  // namespace Mobrix
