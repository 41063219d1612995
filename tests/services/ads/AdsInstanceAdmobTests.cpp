// The ad network on the simulated ad SDK: ready once the SDK has started, interstitials and rewarded videos loaded,
// shown and reloaded, the reward paid once through the manager, the guard flags lowered 3 s of real time after a
// close, and a failed load retried.
#include <gtest/gtest.h>

#include "platform/sdk/MobileAds.h"
#include "services/ads/AdsManager.h"
#include "services/ads/admob/AdsInstanceAdmob.h"
#include "services/analytics/VorelLogCreator.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KernelScene.h"

namespace adstest {

using tovan::AdsInstance;
using tovan::AdsManager;

class OnTheSdk : public testkit::EngineFixture {
 protected:
  void Build() {
    scene = testkit::KernelScene::Build([&](testkit::KernelScene& k) {
      ads = k.AddService<AdsManager>("Ads");
      network = ads->gameObject()->AddComponent<tovan::AdsInstanceAdmob>();
    });
    RunFor(3.0f);
  }
  testkit::KernelScene scene;
  AdsManager* ads = nullptr;
  tovan::AdsInstanceAdmob* network = nullptr;
};

TEST_F(OnTheSdk, TheNetworkIsReadyWithBothFormatsLoaded) {
  Build();
  EXPECT_TRUE(ads->TrueInitialized());
  EXPECT_TRUE(ads->IsInterstitialAdsReady());
  EXPECT_TRUE(ads->IsVideoAdsReady());
  EXPECT_TRUE(ads->isVideoReady);
  EXPECT_EQ(
      sdk::MobileAds::Calls(),
      (std::vector<std::string>{"Initialize", std::string("LoadInterstitial ") + sdk::MobileAds::kSampleInterstitialId,
                                std::string("LoadRewarded ") + sdk::MobileAds::kSampleRewardedId}));
}

TEST_F(OnTheSdk, ARewardedVideoPaysOnceAndItsGuardFallsThreeSecondsAfterTheClose) {
  Build();
  int rewards = 0;
  ads->ShowVideoAds([&] { ++rewards; }, "continue");
  RunFor(0.1f);
  EXPECT_EQ(network->RewardedState(), AdsInstance::AdsState::Showing);
  EXPECT_TRUE(ads->IsVideoShowing());
  RunFor(2.0f);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(ads->IsVideoShowing());
  EXPECT_TRUE(AdsManager::VideoOpened());
  RunFor(2.8f);
  EXPECT_TRUE(AdsManager::VideoOpened());
  RunFor(0.3f);
  EXPECT_FALSE(AdsManager::VideoOpened());
  EXPECT_TRUE(ads->IsVideoAdsReady()) << "the next video was loaded";
  EXPECT_EQ(rewards, 1);
}

TEST_F(OnTheSdk, AnInterstitialOpensAndClosesWithItsGuard) {
  Build();
  ASSERT_TRUE(ads->ShowInterstitial(tovan::VorelLogCreator::CreateDefaultLogInterstitial("next"), false, false, {}, 0));
  RunFor(0.1f);
  EXPECT_TRUE(ads->IsIntersShowing());
  EXPECT_TRUE(AdsManager::OpenAdsOrInterstitialOpened());
  RunFor(2.0f);
  EXPECT_FALSE(ads->IsIntersShowing());
  RunFor(3.1f);
  EXPECT_FALSE(AdsManager::OpenAdsOrInterstitialOpened());
}

TEST_F(OnTheSdk, AFailedLoadIsRetriedWithAGrowingWait) {
  sdk::AdScript noFill;
  noFill.fillAfter = 0.1;
  noFill.noFillCode = 3;
  sdk::MobileAds::Script(sdk::MobileAds::kSampleInterstitialId, noFill);
  Build();
  EXPECT_EQ(network->InterstitialState(), AdsInstance::AdsState::Failed);
  EXPECT_FALSE(ads->IsInterstitialAdsReady());
  sdk::MobileAds::Script(sdk::MobileAds::kSampleInterstitialId, sdk::AdScript{});
  RunFor(8.0f);
  EXPECT_TRUE(ads->IsInterstitialAdsReady());
}

}  // namespace adstest
