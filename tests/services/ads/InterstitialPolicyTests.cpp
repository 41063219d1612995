// The interstitial policy: the gate's order and messages, the level condition, the time gap by level, the
// first-show countdown across launches, the throttled no-ads event, the records of a shown interstitial, and the
// return to the app with its refusals and the guards that fall on every return.
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/sdk/RemoteConfig.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/analytics/VorelLogCreator.h"
#include "tests/services/ads/AdsFixture.h"

namespace adstest {

using tovan::AdsManager;

// Drives one manager with a single scripted ad network on a simulated clock and reads what came of
// a request from the network's shown placements, the log and the analytics counts. Policy builds
// that manager with an interstitial ready, and its tests ask through Request; Focus adds focus
// broadcasts, after which the manager itself asks. The opened and leaving guards are static on
// AdsManager, so a test that raises one has to see it lowered before it expects a show. Time moves
// when a test runs it, so requests without a run between them happen at the same instant. The
// by-level and countdown tests start from the bare fixture, because their settings must be in
// place before the manager is built.
class Policy : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    Build(1, [&] { networks[0]->interstitialReady = true; });
    Settle();
  }
  // The level goes into the record, because that is where the gate reads it. With conditionLevel
  // false a request below the start level passes too. The result is true when the ad was accepted
  // for showing.
  bool Request(int level, bool conditionLevel = true, const char* placement = "next") {
    Vorel::VorelLogShowInterstitial record = tovan::VorelLogCreator::CreateDefaultLogInterstitial(placement);
    record.level = level;
    return ads->ShowInterstitial(record, false, conditionLevel, {}, 0);
  }
  // A running total since the launch, so a test compares it before and after a step.
  static int FailPosts() { return AnalyticsCount("show_interstitial_fail_no_ads"); }
};

TEST_F(Policy, TheFirstSetGuardIsNamedAndLeavingTheAppAloneIsNotAnOpenAd) {
  AdsManager::SetAppLeaving(true);
  EXPECT_FALSE(AdsManager::IsAdsOpened());
  AdsManager::SetBannerOpened(true);
  EXPECT_TRUE(AdsManager::IsAdsOpened());
  // Both guards are up here, and the refusal names the banner. Had it named the leaving guard as
  // well, the second count of 1 below would be 2.
  EXPECT_FALSE(Request(9));
  EXPECT_EQ(log().Count("Ads:Vorel Couldn't start inters Ads :'BannerOpened:True"), 1);
  AdsManager::SetBannerOpened(false);
  // The leaving guard alone still refuses, although IsAdsOpened was false with only that guard
  // raised. The gate therefore checks more than IsAdsOpened.
  EXPECT_FALSE(Request(9));
  EXPECT_EQ(log().Count("Ads:Vorel Couldn't start inters Ads :'AppLeaving:True"), 1);
  EXPECT_TRUE(networks[0]->shownPlacements.empty());
}

TEST_F(Policy, EachOpenAdGuardAloneRefusesTheInterstitialByName) {
  // Pairs the name printed in the log with the static setter of that guard, so a plain function
  // pointer is enough.
  struct Guard {
    const char* name;
    void (*set)(bool);
  };
  for (const Guard& guard : {Guard{"OpenAdsOrInterstitialOpened", &AdsManager::SetOpenAdsOrInterstitialOpened},
                             Guard{"VideoOpened", &AdsManager::SetVideoOpened}}) {
    guard.set(true);
    EXPECT_FALSE(Request(9)) << guard.name;
    EXPECT_EQ(log().Count(std::string("Ads:Vorel Couldn't start inters Ads :'") + guard.name + ":True"), 1);
    // Without this the final request, which must show, would still meet a raised guard.
    guard.set(false);
  }
  EXPECT_TRUE(networks[0]->shownPlacements.empty());
  EXPECT_TRUE(Request(9)) << "with every guard down the same request shows";
}

TEST_F(Policy, BelowTheStartLevelOnlyAConditionedRequestFails) {
  EXPECT_FALSE(Request(3));
  EXPECT_EQ(log().Count("Ads:Vorel Couldn't start inters Ads : Level condition not valid level=3 < 5(condition)"), 1);
  // Same level and same moment as the refused request: the level condition was the sole obstacle,
  // and the refusal left no time gap behind.
  EXPECT_TRUE(Request(3, false));
  EXPECT_EQ(networks[0]->shownPlacements, (std::vector<std::string>{"next"}));
}

TEST_F(Policy, AShownInterstitialStampsTheClockAndPostsItsRecords) {
  int shows = 0;
  // Adding the bool counts just the events that report true. The failing-show test below counts
  // calls of either kind instead.
  ads->onInterstitialShow.Add([&](bool shown) { shows += shown; });
  // Level 5 is the start level itself, so the condition is inclusive: 5 passes where 3 failed.
  EXPECT_TRUE(Request(5));
  EXPECT_EQ(shows, 1);
  // No frame runs between the request and this check, so the stamp can be compared with the
  // current time.
  EXPECT_FLOAT_EQ(AdsManager::LastTimeShowInters(), engine::Time::realtimeSinceStartup());
  EXPECT_EQ(AnalyticsCount("show_interstitial"), 1);
  EXPECT_EQ(AttributionCount("af_ad_view"), 1);
  EXPECT_EQ(AttributionCount("show_interstitial"), 1);
  EXPECT_EQ(log().Count("Ads:Vorel ShowInterstitial invoked"), 1);
  EXPECT_FALSE(Request(5)) << "the gap of 30 s has not passed";
}

TEST_F(Policy, AnInterstitialThatShowsNothingReportsNothing) {
  // The network still says it is ready and fails only when asked to show, so the request gets past
  // the gate and the failure has to be noticed afterwards.
  networks[0]->interstitialShowFails = true;
  int shows = 0;
  ads->onInterstitialShow.Add([&](bool) { ++shows; });
  const float stamp = AdsManager::LastTimeShowInters();
  EXPECT_FALSE(Request(5));
  EXPECT_EQ(shows, 0);
  // An unchanged stamp means that a failed show does not start a new time gap for the next
  // request.
  EXPECT_EQ(AdsManager::LastTimeShowInters(), stamp);
  EXPECT_EQ(AnalyticsCount("show_interstitial"), 0);
  EXPECT_EQ(AttributionCount("af_ad_view"), 0);
}

TEST_F(Policy, NoReadyNetworkRunsTheActionAtOnce) {
  networks[0]->interstitialReady = false;
  int actions = 0;
  // The request returns false, yet the follow-up action runs before the call returns, so a caller
  // that continues from the action is not left waiting for an ad.
  EXPECT_FALSE(ads->ShowInterstitial(
      tovan::VorelLogCreator::CreateDefaultLogInterstitial("x"), false, false, [&] { ++actions; }, 0));
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(log().Count("Service:Vorel no ads, invoke action"), 1);
  EXPECT_EQ(log().Count("Ads:Vorel Couldn't start inters Ads : No ads ready, total source =1"), 1);
}

TEST_F(Policy, TheNoAdsEventComesAtMostOnceAMinuteNeverEarlyAndNeverOffline) {
  networks[0]->interstitialReady = false;
  Request(9);
  EXPECT_EQ(FailPosts(), 0) << "not in the first 60 s of real time";
  // The first minute counts from the start of real time and not from the first refusal, so this
  // run is enough to make the event due.
  RunFor(60.0f, 0.25f);
  Request(9);
  EXPECT_EQ(FailPosts(), 1);
  EXPECT_EQ(AttributionCount("show_interstitial_fail_no_ads"), 1);
  // 59 s after the posted event the throttle still holds; the 2 s run below brings it to 61 s.
  RunFor(59.0f, 0.25f);
  Request(9);
  EXPECT_EQ(FailPosts(), 1);
  RunFor(2.0f, 0.25f);
  // The event is due now, so being offline is what holds it back.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  Request(9);
  EXPECT_EQ(FailPosts(), 1) << "offline";
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // No time has passed since the offline request, and the event goes out. An offline refusal
  // therefore must not restart the minute.
  Request(9);
  EXPECT_EQ(FailPosts(), 2);
}

// Derives from the bare fixture: Policy would build the manager in SetUp, before the test could
// script the remote configuration.
class ByLevelGap : public AdsFixture {};

TEST_F(ByLevelGap, ALevelTakesTheGapOfTheLastEntryAtOrBelowIt) {
  sdk::RemoteConfig::DefaultInstance().ScriptFetch(sdk::FetchScript::Completed(
      {{"by_level_condition_interstitial_time_gap", R"({"data":[{"key":0,"value":30},{"key":10,"value":60}]})"}}));
  Build(1, [&] { networks[0]->interstitialReady = true; });
  Settle();
  // This show sets the stamp from which both gaps below are measured.
  ASSERT_TRUE(ads->ShowInterstitial(tovan::VorelLogCreator::CreateDefaultLogInterstitial("a"), false, false, {}, 0));
  // At 45 s level 9 uses the entry for key 0 and passes 30 s, while level 10 uses its own entry
  // and still lacks 15 s of its 60.
  RunFor(45.0f, 0.25f);
  EXPECT_TRUE(ads->CheckConditionTimeGap(9)) << "30 s from level 0";
  EXPECT_FALSE(ads->CheckConditionTimeGap(10)) << "60 s from level 10";
  RunFor(15.0f, 0.25f);
  EXPECT_TRUE(ads->CheckConditionTimeGap(10));
}

class CountDown : public AdsFixture {
 protected:
  // The 10 is set while the scene is being built, before registration starts the count. After a
  // relaunch it is set again, but the stored remainder wins.
  void BuildWithCountDown() {
    Build(1, [&] {
      ads->countDownFirstTime = 10;
      networks[0]->interstitialReady = true;
    });
  }
  bool Request() {
    return ads->ShowInterstitial(tovan::VorelLogCreator::CreateDefaultLogInterstitial("a"), false, false, {}, 0);
  }
};

TEST_F(CountDown, TheFirstSecondsOfPlayAreCountedAcrossLaunchesAndRefuseSilently) {
  BuildWithCountDown();
  RunFor(1.1f);  // the kernel registers the manager a second after start
  RunFor(4.0f);
  // Four seconds counted from 10 leave 6; the time before registration does not count.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("count_down_to_first_time_show_ads"), 6);
  const int lines = log().Count(engine::LogType::Log);
  int actions = 0;
  EXPECT_FALSE(ads->ShowInterstitial(
      tovan::VorelLogCreator::CreateDefaultLogInterstitial("a"), false, false, [&] { ++actions; }, 0));
  // Unlike the refusal for want of a ready ad, this one drops the action as well.
  EXPECT_EQ(actions, 0);
  EXPECT_EQ(log().Count(engine::LogType::Log), lines) << "nothing logged";

  Relaunch();
  BuildWithCountDown();
  // Registered again but with seconds left, so the stored 6 still blocks ads.
  RunFor(1.2f);
  EXPECT_FALSE(ads->ValidTimePlayShowAds());
  RunFor(4.0f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("count_down_to_first_time_show_ads"), 2) << "going on from 6";
  // About 6.4 s have passed since registration in this launch, enough for the six remaining ticks.
  RunFor(2.2f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("count_down_to_first_time_show_ads"), 0);
  EXPECT_TRUE(ads->ValidTimePlayShowAds()) << "six more seconds, not ten";
  EXPECT_TRUE(Request());
}

class Focus : public Policy {
 protected:
  void Leave() { world().BroadcastFocus(false); }
  void Return() { world().BroadcastFocus(true); }
};

TEST_F(Focus, AReturnShowsTheOnFocusInterstitialATenthOfASecondLater) {
  // Takes the level condition out of the on-focus request, so the outcome rests on time alone.
  ads->inFocusIntersLevelCondition = false;
  RunFor(1.0f);
  Leave();
  Return();
  EXPECT_TRUE(networks[0]->shownPlacements.empty());
  // Slightly longer than the tenth of a second the return waits before it shows.
  RunFor(0.15f);
  EXPECT_EQ(networks[0]->shownPlacements, (std::vector<std::string>{"on_focus"}));
  EXPECT_EQ(networks[0]->shownOnFocus, (std::vector<bool>{true}));
}

TEST_F(Focus, AReturnTooSoonOrAfterTooLongIsRefusedWithItsReason) {
  Relaunch();
  // Replaces the last default. With the usual value an absence of 31 s already clears the ads, so
  // the long absence below would end there and not reach the refusal for being away too long.
  defaults.back() = {tovan::RemoteConfigKey::seconds_to_dispose_ads, 100000};
  Build(1, [&] { networks[0]->interstitialReady = true; });
  RunFor(2.0f);
  Leave();
  Return();
  EXPECT_EQ(log().Count("Ads:Vorel Show inters fail : Time too soon < 3s"), 1);

  // Brings the clock to about 4 s, past the 3 s limit, so that the second return is judged by the
  // length of the absence.
  RunFor(2.0f);
  world().BroadcastPause(true);
  RunFor(1801.0f, 1.0f);
  Return();
  EXPECT_EQ(log().Count("Ads:Vorel Show inters fail : _applicationOutTime too long"), 1);
  // Outlasts the delay of an on-focus show, so an ad that slipped through would be seen.
  RunFor(0.2f);
  EXPECT_TRUE(networks[0]->shownPlacements.empty());
}

TEST_F(Focus, ALongAbsenceClearsTheLoadedAdsAndShowsNothing) {
  ads->inFocusIntersLevelCondition = false;
  Leave();
  RunFor(31.0f, 0.25f);
  Return();
  EXPECT_EQ(log().Count("Ads:Vorel Show inters fail :Dispose all ads"), 1);
  // The request for new ads is the one call the network receives; a return within the limit makes
  // no such call.
  EXPECT_EQ(networks[0]->calls, (std::vector<std::string>{"RequestNewAds"}));
  RunFor(0.2f);
  EXPECT_TRUE(networks[0]->shownPlacements.empty());
}

/// A manager whose focus gate the test closes, as a dialog that turns focus ads off does in the game.
class GatedAds : public AdsManager {
 public:
  TOVAN_TYPE(GatedAds, AdsManager)
  bool allowFocus = true;
  // Overrides the manager's virtual check, which the return consults before it shows an ad.
  bool FocusInterstitialValid() const override { return allowFocus; }
};

// Instantiates the scene fixture with GatedAds, so that ads has the type that carries allowFocus.
class FocusGate : public AdsSceneFixture<GatedAds> {};

TEST_F(FocusGate, AClosedFocusGateStopsTheReturnAndItsGuardsStillFall) {
  Build(1, [&] {
    networks[0]->interstitialReady = true;
    ads->inFocusIntersLevelCondition = false;
  });
  Settle();
  RunFor(1.0f);
  // Everything else is open by now: an ad is ready, the level condition is off and the early
  // seconds are over. The gate is the one reason left to refuse.
  ads->allowFocus = false;
  AdsManager::SetAppLeaving(true);
  world().BroadcastFocus(false);
  world().BroadcastFocus(true);
  RunFor(0.2f);
  EXPECT_EQ(log().Count("Ads:Vorel Show inters fail : focus interstitial not valid"), 1);
  EXPECT_TRUE(networks[0]->shownPlacements.empty());
  // The leaving guard falls several seconds after the return, so the check has to wait well beyond
  // the refusal.
  RunFor(10.0f);
  EXPECT_FALSE(AdsManager::AppLeaving());
}

TEST_F(Focus, ARefusedReturnStillLowersTheLeavingGuardSoTheNextRequestPasses) {
  Relaunch();  // a fresh game clock: the return below comes too soon
  Build(1, [&] { networks[0]->interstitialReady = true; });
  AdsManager::SetAppLeaving(true);
  AdsManager::SetBannerOpened(true);
  // No Settle before this, so the return comes at 2 s and is refused as too early.
  RunFor(2.0f);
  Return();
  EXPECT_EQ(log().Count("Ads:Vorel Show inters fail : Time too soon < 3s"), 1);
  // The guards fall at different times: 3.1 s after the return the banner guard is down and the
  // leaving guard still up. At 10.1 s both are down.
  RunFor(3.1f);
  EXPECT_FALSE(AdsManager::BannerOpened());
  EXPECT_TRUE(AdsManager::AppLeaving());
  RunFor(7.0f);
  EXPECT_FALSE(AdsManager::AppLeaving());
  EXPECT_TRUE(Request(9));
}

TEST_F(Focus, ALostFocusNeitherShowsNorClearsAds) {
  RunFor(1.0f);
  Leave();
  // Five times the delay of an on-focus show, with no return in between.
  RunFor(0.5f);
  EXPECT_TRUE(networks[0]->shownPlacements.empty());
  EXPECT_TRUE(networks[0]->calls.empty()) << "no ads cleared on a loss";
}

}  // namespace adstest
