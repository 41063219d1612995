// The ads manager: the choice of the active networks, readiness (a repeated ready report counted once), the
// forwarders to the first or to every ready network, no-ads, the type lookup, and the rewarded-video flow with its
// analytics and a reward that pays exactly once.
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/storage/PlayerPrefs.h"
#include "services/ads/AdsInstanceServingNothing.h"
#include "services/analytics/VorelLogCreator.h"
#include "tests/services/ads/AdsFixture.h"

namespace adstest {

using tovan::AdsManager;

// The flags given to one scripted network. Its position in the candidates list is the index that
// the expected result uses.
struct Candidate {
  bool isDefault;
  bool remoteActive;
};

// One row of the selection table. An empty platform means that no preference is written, and
// active holds candidate indexes in the order the manager must list them.
struct SelectionCase {
  const char* name;
  const char* platform;
  std::vector<Candidate> candidates;
  std::vector<int> active;
};

class Selection : public AdsFixture, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(Selection, TheActiveNetworksFollowThePlatformAndTheDefaultFlags) {
  const SelectionCase& c = GetParam();
  if (*c.platform) engine::PlayerPrefs::SetString("mediation_platform", c.platform);
  // The flags are set inside the callback given to Build, since the choice of active networks
  // depends on them.
  Build(static_cast<int>(c.candidates.size()), [&] {
    for (std::size_t i = 0; i < c.candidates.size(); ++i) {
      networks[i]->isDefault = c.candidates[i].isDefault;
      networks[i]->remoteActive = c.candidates[i].remoteActive;
    }
  });
  Step();
  std::vector<int> active;
  for (tovan::AdsInstance* instance : ads->ActiveAdsInstances()) {
    // Turns each active pointer into its index. A pointer that is not in networks would give
    // networks.size(), which matches no expected index, so a stray instance fails the comparison.
    active.push_back(static_cast<int>(std::find(networks.begin(), networks.end(), instance) - networks.begin()));
  }
  EXPECT_EQ(active, c.active);
  // The platform line is expected only when there is a choice to make: a platform is set and there
  // is more than one candidate.
  EXPECT_EQ(log().Count(std::string("Service:Vorel mediation_platform is ") + c.platform),
            *c.platform && c.candidates.size() > 1 ? 1 : 0);
}

// With "admob", being remote active decides and the default flag does not, so {true,false},
// {false,true}, {true,true} gives 1 and 2. In both "unknown" rows no network is remote active, and
// the choice falls back to the first default, then to the first network. Without a platform that
// last step is absent, so several candidates with no default leave the list empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, Selection,
    ::testing::Values(
        SelectionCase{"OneIsAlwaysActive", "", {{false, false}}, {0}},
        SelectionCase{"NoPlatformTakesTheFirstDefault", "", {{false, true}, {true, false}, {true, false}}, {1}},
        SelectionCase{"NoPlatformAndNoDefaultTakesNone", "", {{false, true}, {false, true}}, {}},
        SelectionCase{"APlatformTakesEveryRemoteActive", "admob", {{true, false}, {false, true}, {true, true}}, {1, 2}},
        SelectionCase{"AnUnknownPlatformTakesTheFirstDefault", "unknown", {{false, false}, {true, false}}, {1}},
        SelectionCase{"ElseTheFirst", "unknown", {{false, false}, {false, false}}, {0}}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, ReadyOnceEveryActiveNetworkReportedAndARepeatedReportCountsOnce) {
  // Both networks must be active for this test. With several candidates and no platform, at most
  // the first default would be chosen, and one report would be enough.
  engine::PlayerPrefs::SetString("mediation_platform", "admob");
  Build(2, [&] {
    ads->waitConsentForm = true;
    for (auto* network : networks) {
      network->reportReadyAtSetup = false;
      network->remoteActive = true;
    }
  });
  int readyCalls = 0;
  // The listener must be added before the last network reports, because the ready event is raised
  // at that moment and its listeners are then cleared.
  ads->onReady.Add([&] { ++readyCalls; });
  Settle();
  EXPECT_FALSE(ads->Initialized()) << "waiting for consent";
  networks[0]->ReportReady();
  networks[0]->ReportReady();
  EXPECT_FALSE(ads->TrueInitialized()) << "one network twice is not two networks";
  EXPECT_EQ(ads->ReadyAdsInstances().size(), 1u);
  EXPECT_EQ(readyCalls, 0);
  // Consent is withdrawn after network 0 was counted as ready. The later report still completes
  // the count, so TrueInitialized turns true, but Initialized stays false because waitConsentForm
  // also makes it depend on the consent of every network.
  networks[0]->SetConsentReady(false);
  networks[1]->ReportReady();
  EXPECT_TRUE(ads->TrueInitialized());
  EXPECT_EQ(readyCalls, 1);
  EXPECT_FALSE(ads->ConsentReady()) << "the first network lost its consent meanwhile";
  EXPECT_FALSE(ads->Initialized());
  networks[1]->ReportReady();
  EXPECT_EQ(readyCalls, 1) << "the listeners were cleared";
}

TEST_F(AdsFixture, ConsentOfEveryNetworkOpensTheWaitingService) {
  engine::PlayerPrefs::SetString("mediation_platform", "admob");
  Build(2, [&] {
    ads->waitConsentForm = true;
    for (auto* network : networks) network->remoteActive = true;
  });
  EXPECT_FALSE(ads->Initialized());
  Settle();
  EXPECT_TRUE(ads->TrueInitialized());
  EXPECT_TRUE(ads->ConsentReady());
  EXPECT_TRUE(ads->Initialized());
}

TEST_F(AdsFixture, SomeCommandsReachTheFirstReadyNetworkAndTheOthersReachEvery) {
  engine::PlayerPrefs::SetString("mediation_platform", "admob");
  Build(2, [&] {
    for (auto* network : networks) network->remoteActive = network->nativeReady = true;
  });
  Settle();
  ASSERT_EQ(ads->ReadyAdsInstances().size(), 2u);
  // Commands for the first ready network alone are issued first, so its expected record is simply
  // those entries followed by the shared ones. SwitchBanner(true) gives two entries and needs
  // nativeReady, which is set in the setup above.
  ads->SwitchBanner(true);
  ads->ShowDebugInspector();
  ads->CheckShowBanner();
  ads->DestroyBanner();
  ads->HideNative();
  ads->ClearAds();
  ads->ShowAdsIds();
  ads->EnableTestAdsThenClearAds();
  // RequestNewAds stands twice because both ClearAds and EnableTestAdsThenClearAds end in it. Six
  // commands thus give six entries on each network, and network 0 has nine with its three own.
  const std::vector<std::string> every{"CheckShowBanner", "DestroyBanner", "HideNativeBanner",
                                       "RequestNewAds",   "ShowId",        "RequestNewAds"};
  std::vector<std::string> first{"HideBanner", "ShowNativeBanner", "ShowDebugger"};
  first.insert(first.end(), every.begin(), every.end());
  EXPECT_EQ(networks[0]->calls, first);
  EXPECT_EQ(networks[1]->calls, every);
  EXPECT_TRUE(networks[0]->testAds && networks[1]->testAds);
  EXPECT_TRUE(networks[0]->isNative);
}

TEST_F(AdsFixture, NoAdsStopsBannersAndInterstitialsButNotRewardedVideos) {
  Build(1, [&] { networks[0]->interstitialReady = networks[0]->videoReady = true; });
  Settle();
  ads->EnableNoAds();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("NoAds"), 1);
  EXPECT_FALSE(networks[0]->showBanner);
  // Empties the record so that the check below speaks only of CheckShowBanner and not of what
  // EnableNoAds did.
  networks[0]->calls.clear();
  ads->CheckShowBanner();
  EXPECT_EQ(log().Count("Vorel :CheckShowBanner :NoAds=True"), 1);
  EXPECT_TRUE(networks[0]->calls.empty());
  // The network has an interstitial ready, so only the no-ads state can explain the refusal.
  EXPECT_FALSE(
      ads->ShowInterstitial(tovan::VorelLogCreator::CreateDefaultLogInterstitial("test"), false, false, {}, 0));
  EXPECT_EQ(log().Count("Ads:Vorel Couldn't start inters Ads : NoAds=true"), 1);
  ads->ShowVideoAds([] {}, "shop");
  EXPECT_EQ(networks[0]->videosShown, 1);
}

TEST_F(AdsFixture, AnInactiveNetworkTypeResolvesToNoneWithALog) {
  Build(1);
  Settle();
  EXPECT_EQ(ads->Resolve<testkit::ScriptedAds>(), networks[0]);
  EXPECT_EQ(ads->Resolve<tovan::AdsInstanceIronSource>(), nullptr);
  EXPECT_EQ(log().Count("tovan : no active ads instance of type AdsInstanceIronSource"), 1);
}

TEST_F(AdsFixture, ANetworkThatServesNothingNeverMakesTheManagerReady) {
  // The scene is built by hand because the only network here must be one that serves nothing. As
  // the single candidate it is still active, yet it never joins the ready ones, so every readiness
  // question answers false.
  scene = testkit::KernelScene::Build([&](testkit::KernelScene& k) {
    ads = k.AddService<AdsManager>("Ads");
    ads->gameObject()->AddComponent<tovan::AdsInstanceIronSource>();
  });
  Settle();
  EXPECT_EQ(ads->ActiveAdsInstances().size(), 1u);
  EXPECT_FALSE(ads->TrueInitialized());
  EXPECT_FALSE(ads->IsVideoAdsReady());
  EXPECT_FALSE(ads->IsInterstitialAdsReady());
}

// Starts each test with one settled network that has both ad kinds ready. The two counters
// separate the paths of a reward: rewards counts the callback passed to ShowVideoAds, told counts
// the onVideoRewarded event.
class Rewarded : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    Build(1, [&] { networks[0]->videoReady = networks[0]->interstitialReady = true; });
    Settle();
    ads->onVideoRewarded.Add([&] { ++told; });
  }
  int rewards = 0;
  int told = 0;
};

TEST_F(Rewarded, AStartedVideoIsLoggedAndHoldsBackTheNextInterstitial) {
  ads->ShowVideoAds([&] { ++rewards; }, "continue");
  EXPECT_EQ(networks[0]->videosShown, 1);
  EXPECT_TRUE(AdsManager::VideoOpened());
  auto video = sdk::Analytics::EventsNamed("show_video");
  ASSERT_EQ(video.size(), 1u);
  EXPECT_EQ(std::get<std::string>(video[0].parameters.at(0).value), "continue");
  auto attribution = sdk::Attribution::Events();
  auto started = std::find_if(attribution.begin(), attribution.end(), [](auto& e) { return e.name == "show_video"; });
  ASSERT_NE(started, attribution.end());
  EXPECT_EQ(started->values, (sdk::TextMap{{"placement", "continue"}, {"af_adrev_ad_type", "video"}}));
  auto screens = sdk::Analytics::EventsNamed("screen_view");
  ASSERT_FALSE(screens.empty());
  EXPECT_EQ(std::get<std::string>(screens.back().parameters.at(0).value), "RewardedAds");
  EXPECT_EQ(rewards, 0);

  // With the open-video flag cleared, the refusal has to come from the time gap. Starting the
  // video restarted that gap, so 0 seconds have passed against the 30 required.
  AdsManager::SetVideoOpened(false);
  EXPECT_FALSE(
      ads->ShowInterstitial(tovan::VorelLogCreator::CreateDefaultLogInterstitial("next"), false, false, {}, 0));
  EXPECT_EQ(log().Count("Ads:Vorel Couldn't start inters Ads : Time gap invalid 0 < interstitial_time_gap=30)"), 1);
}

TEST_F(Rewarded, TheRewardPaysOnceWithItsRecordsAndASecondReportGrantsNothing) {
  ads->ShowVideoAds([&] { ++rewards; }, "continue");
  networks[0]->Reward();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(AnalyticsCount("video_rewarded"), 1);
  EXPECT_EQ(AttributionCount("video_rewarded"), 1);
  auto attribution = sdk::Attribution::Events();
  auto view = std::find_if(attribution.begin(), attribution.end(), [](auto& e) { return e.name == "af_ad_view"; });
  ASSERT_NE(view, attribution.end());
  EXPECT_EQ(view->values, (sdk::TextMap{{"af_adrev_ad_type", "video_rewarded"}}));

  // The first report used up the pending callback. A second one finds none, so it pays nothing,
  // raises no event, records no analytics and leaves only a log line.
  networks[0]->Reward();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(told, 1) << "nobody hears of a reward nobody earned";
  EXPECT_EQ(AnalyticsCount("video_rewarded"), 1);
  EXPECT_EQ(log().Count("Ads:Vorel a rewarded video reported a reward with none pending; nothing granted"), 1);
}

TEST_F(Rewarded, AReadyVideoThatCannotShowOpensNothingAndKeepsNoReward) {
  networks[0]->videoShowFails = true;
  ads->ShowVideoAds([&] { ++rewards; }, "continue");
  // The attempt itself is counted, so this is 1 although nothing appeared. The manager has to undo
  // or withhold its own state on that failure, otherwise interstitials would stay blocked.
  EXPECT_EQ(networks[0]->videosShown, 1);
  EXPECT_FALSE(AdsManager::VideoOpened()) << "nothing on screen holds the interstitials back";
  EXPECT_FALSE(ads->RewardPending());
  EXPECT_EQ(AnalyticsCount("show_video"), 0);
  networks[0]->Reward();
  EXPECT_EQ(rewards, 0);
}

TEST_F(Rewarded, ARequestWithoutAReadyVideoKeepsNoRewardForALaterReport) {
  networks[0]->videoReady = false;
  ads->ShowVideoAds([&] { ++rewards; }, "continue");
  EXPECT_EQ(networks[0]->videosShown, 0);
  EXPECT_EQ(AnalyticsCount("show_video"), 0);
  EXPECT_FALSE(ads->RewardPending());
  // Had the callback been kept, this unrelated report would pay for a video the player never saw.
  networks[0]->Reward();
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(told, 0);
}

}  // namespace adstest
