// The AdMob network on the simulated SDKs: set-up and consent, ad-unit ids, the full-screen formats with app-open
// ads, the guard flags, the back-off, the reloads and the ad analytics.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/sdk/Consent.h"
#include "platform/sdk/DeviceSettings.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/ads/admob/VorelExtenstions.h"
#include "services/analytics/FireBaseController.h"
#include "services/analytics/VorelAnalyticTracker.h"
#include "services/analytics/VorelLogCreator.h"
#include "services/analytics/VorelTrackingHelper.h"
#include "tests/services/ads/AdmobFixture.h"

namespace adstest {

using tovan::AdsInstanceAdmob;
using tovan::AdsManager;

class OnTheSdk : public AdmobFixture {
 protected:
  // The flag is set through the configure callback because the network must have it before Awake.
  // With it the requests use the SDK's sample ids, so scripts for these tests are keyed by those
  // ids and not by the fixture's "unit-" names.
  void BuildTestAds() {
    Build({}, [](AdsInstanceAdmob& n) { n.testAds = true; });
    RunFor(4.0f);
  }
};

TEST_F(OnTheSdk, TheNetworkIsReadyWithEveryFormatRequestedInOrder) {
  BuildTestAds();
  EXPECT_TRUE(ads->TrueInitialized());
  EXPECT_TRUE(ads->IsInterstitialAdsReady());
  EXPECT_TRUE(ads->IsVideoAdsReady());
  EXPECT_TRUE(ads->isVideoReady);
  const std::string banner = sdk::MobileAds::kSampleBannerId;
  // The whole call list is compared, so an extra, missing or reordered call fails. No native
  // banner appears in it, because this build fetches no load_native_ads value.
  EXPECT_EQ(sdk::MobileAds::Calls(),
            (std::vector<std::string>{"SetTestDeviceIds 1", "Initialize", "LoadBanner " + banner,
                                      std::string("LoadInterstitial ") + sdk::MobileAds::kSampleInterstitialId,
                                      std::string("LoadAppOpen ") + sdk::MobileAds::kSampleAppOpenId,
                                      std::string("LoadRewarded ") + sdk::MobileAds::kSampleRewardedId}));
}

// The checks fall 0.1, 2.1, 4.9 and 5.2 s after the show. With the close at about 2 s the guard
// ends at about 5 s, between the last two. IsVideoShowing drops with the close while VideoOpened
// stays up for the guard time, so the two must not be used for each other.
TEST_F(OnTheSdk, ARewardedVideoPaysOnceAndItsGuardFallsThreeSecondsAfterTheClose) {
  BuildTestAds();
  int rewards = 0;
  ads->ShowVideoAds([&] { ++rewards; }, "continue");
  RunFor(0.1f);
  EXPECT_EQ(network->RewardedState(), State::Showing);
  EXPECT_TRUE(ads->IsVideoShowing());
  EXPECT_FALSE(network->IsVideoAdsReady());
  RunFor(2.0f);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(ads->IsVideoShowing());
  EXPECT_TRUE(AdsManager::VideoOpened());
  RunFor(2.8f);
  EXPECT_TRUE(AdsManager::VideoOpened());
  RunFor(0.3f);
  EXPECT_FALSE(AdsManager::VideoOpened());
  EXPECT_TRUE(ads->IsVideoAdsReady()) << "the next video was loaded";
  // Counted again after the guard has fallen, to catch a second payment arriving late.
  EXPECT_EQ(rewards, 1);
}

/// A rewarded video that ends without a reward, as the SDK is scripted to end it.
struct UnrewardedEnd {
  const char* name;
  sdk::AdScript script;
};

class UnrewardedVideo : public AdmobFixture, public ::testing::WithParamInterface<UnrewardedEnd> {};

TEST_P(UnrewardedVideo, PaysNothingAndTheNextInterstitialShowsAfterTheGap) {
  sdk::MobileAds::Script("unit-video", GetParam().script);
  // The gap is chosen to fit the two attempts: the first comes 6 s after the video was started and
  // is refused, the second at 21 s, just past the 20 s gap. A changed gap needs changed run times.
  defaults = {{tovan::RemoteConfigKey::interstitial_time_gap, 20}};
  Build();
  RunFor(4.0f);
  ASSERT_TRUE(ads->IsVideoAdsReady());
  int rewards = 0;
  ads->ShowVideoAds([&] { ++rewards; }, "continue");
  RunFor(6.0f);  // the video's two seconds and the guard's three after a close
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(AdsManager::VideoOpened());
  // Kept as a callable because the same request is made twice, and the refused first attempt must
  // not stop the second from succeeding.
  const auto next = [&] {
    return ads->ShowInterstitial(tovan::VorelLogCreator::CreateDefaultLogInterstitial("next"), false, false, {}, 0);
  };
  EXPECT_FALSE(next()) << "the gap counts from the video";
  RunFor(15.0f);
  EXPECT_TRUE(next()) << "nothing open holds it back after the gap";
  EXPECT_EQ(rewards, 0);
}

sdk::AdScript ShowFailing() {
  sdk::AdScript script;
  // Only the show is scripted to fail; the load still fills, which the test relies on when it
  // asserts that the video is ready.
  script.showFailure = sdk::AdError{7, "internal"};
  return script;
}
sdk::AdScript ClosedUnrewarded() {
  sdk::AdScript script;
  script.reward = sdk::RewardTiming::None;
  return script;
}

INSTANTIATE_TEST_SUITE_P(Ends, UnrewardedVideo,
                         ::testing::Values(UnrewardedEnd{"FailedToShow", ShowFailing()},
                                           UnrewardedEnd{"ClosedUnrewarded", ClosedUnrewarded()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnTheSdk, AnInterstitialOpensAndClosesWithItsGuardAlsoWhilePaused) {
  BuildTestAds();
  ASSERT_TRUE(ads->ShowInterstitial(tovan::VorelLogCreator::CreateDefaultLogInterstitial("next"), false, false, {}, 0));
  RunFor(0.1f);
  EXPECT_TRUE(ads->IsIntersShowing());
  EXPECT_TRUE(AdsManager::OpenAdsOrInterstitialOpened());
  RunFor(2.0f);
  EXPECT_FALSE(ads->IsIntersShowing());
  EXPECT_EQ(network->InterstitialState(), State::Closed);
  // Stopping scaled time after the close shows that the guard and the reload run on real time. If
  // either used scaled time, the flag would stay up or no new interstitial would be ready by the
  // end.
  SetTimeScale(0.0f);
  RunFor(2.8f);
  EXPECT_TRUE(AdsManager::OpenAdsOrInterstitialOpened());
  RunFor(0.3f);
  EXPECT_FALSE(AdsManager::OpenAdsOrInterstitialOpened());
  EXPECT_TRUE(network->IsRealInterstitialReady()) << "a new one was requested 0.5 s after the close";
}

TEST_F(OnTheSdk, AFailedLoadIsRetriedAfterEightSeconds) {
  sdk::AdScript noFill;
  noFill.fillAfter = 0.1;
  noFill.noFillCode = 3;
  sdk::MobileAds::Script(sdk::MobileAds::kSampleInterstitialId, noFill);
  BuildTestAds();
  EXPECT_EQ(network->RetryAttempt(Format::Interstitial), 1);
  EXPECT_FALSE(ads->IsInterstitialAdsReady());
  // The script is replaced after the first failure and before the retry, so the retry fills. The 8
  // s wait counts from that failure, which lies inside the 4 s of set-up, so another 8 s reaches
  // past it.
  sdk::MobileAds::Script(sdk::MobileAds::kSampleInterstitialId, sdk::AdScript{});
  RunFor(8.0f);
  EXPECT_TRUE(ads->IsInterstitialAdsReady());
}

// ---- Set-up ----

class Setup : public AdmobFixture {};

TEST_F(Setup, ReadyAtSetupThenTheSdkStartsAndTheFirstRequestsFollowItsCompletion) {
  Build({{"load_native_ads", "true"}});
  const float init = RunUntilCall("Initialize");
  // RunUntilCall gives -1 when the call never comes; stopping here keeps the delays below from
  // being measured against that value.
  ASSERT_GT(init, 0.0f);
  EXPECT_TRUE(network->ConsentReady());
  EXPECT_TRUE(network->Initialized());
  EXPECT_TRUE(log().Contains("tovan Unknown"));
  EXPECT_TRUE(log().Contains("tovan wait to consent ready : pass"));
  EXPECT_EQ(sdk::Consent::Calls(), std::vector<std::string>{}) << "loadGDPR off never asks the consent SDK";
  EXPECT_EQ(EventCount("admob_sdk_init_start"), 1);
  const struct {
    const char* call;
    float after;
  } requests[] = {{"LoadBanner unit-banner", 0.5f},
                  {"LoadBanner unit-native", 1.0f},
                  {"LoadInterstitial unit-inter", 1.0f},
                  {"LoadAppOpen unit-open", 1.0f},
                  {"LoadRewarded unit-video", 1.0f}};
  // The rows must stay in time order. RunUntilCall returns the current time at once for a call
  // already recorded, so the four requests due at 1.0 s may share a frame, but a row placed after
  // a later one would be measured too late.
  for (const auto& request : requests) {
    _seen.clear();
    EXPECT_NEAR(RunUntilCall(request.call) - init, request.after, 0.06f) << request.call;
  }
  EXPECT_EQ(EventCount("admob_sdk_init_complete"), 1);
  EXPECT_EQ(sdk::MobileAds::TestDeviceIds().front(), "SIMULATOR");
}

TEST_F(Setup, WithoutTheDependencyCheckTheSdkStartsAfterThreeSecondsWithoutTheStartEvent) {
  sdk::Analytics::ScriptDependencyStatus(sdk::DependencyStatus::UnavailableOther, 0.1);
  Build();
  const float init = RunUntilCall("Initialize");
  // RunUntilCall returns time since startup, not a duration, so the sum is an absolute time: half
  // a second, then the three-second wait, gives 3.5 s.
  EXPECT_NEAR(init, 0.5f + 3.0f, 0.1f);
  EXPECT_EQ(EventCount("admob_sdk_init_start"), 0);
}

// One path through the consent flow. `cached` is the stored consent before the start and
// `cachedAfter` the stored value at the end; `calls` is the exact sequence the consent SDK must
// see, and `confirmations` the number of confirm_consent events.
struct ConsentCase {
  const char* name;
  sdk::ConsentScript script;
  int cached;
  bool ready;
  std::vector<std::string> calls;
  int cachedAfter;
  int confirmations;
};

class ConsentPaths : public AdmobFixture, public ::testing::WithParamInterface<ConsentCase> {};

// Starts from the default script and lets the case change only what it is about, so every other
// step of the flow keeps its default answer.
sdk::ConsentScript Consent(std::function<void(sdk::ConsentScript&)> edit) {
  sdk::ConsentScript script;
  edit(script);
  return script;
}

TEST_P(ConsentPaths, ConsentIsReadyOnlyWhereTheFlowAllowsIt) {
  const ConsentCase& c = GetParam();
  sdk::Consent::Script(c.script);
  // Written before Build, so the network finds the stored value when it starts. It is written even
  // when 0, which fixes the starting point of each case.
  engine::PlayerPrefs::SetInt(AdsInstanceAdmob::kCacheConsentKey, c.cached);
  Build({}, [](AdsInstanceAdmob& n) { n.loadGDPR = true; });
  RunFor(4.0f);
  EXPECT_EQ(network->ConsentReady(), c.ready);
  EXPECT_EQ(ads->TrueInitialized(), c.ready);
  EXPECT_EQ(CountCalls("Initialize"), c.ready ? 1 : 0) << "no ad before consent";
  EXPECT_EQ(sdk::Consent::Calls(), c.calls);
  // Pushes out the tracking queues first, so that an event still waiting in one is included in the
  // count below.
  tovan::VorelTrackingHelper::TryToPostQueues();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(AdsInstanceAdmob::kCacheConsentKey, 0), c.cachedAfter);
  EXPECT_EQ(EventCount("confirm_consent"), c.confirmations);
}

using Status = sdk::ConsentStatus;
// Being ready and being stored are separate. Only the answered form writes the cached 1 and logs a
// confirmation, and it loads another form afterwards. A missing form, or a status of Obtained,
// NotRequired or Unknown, lets ads start while the stored value stays 0. Each of the three errors
// ends the flow at its own step and keeps the ad SDK from being initialized.
INSTANTIATE_TEST_SUITE_P(
    Table, ConsentPaths,
    ::testing::Values(ConsentCase{"cached", {}, 1, true, {}, 1, 0},
                      ConsentCase{"answered", {}, 0, true, {"Update", "LoadForm", "ShowForm", "LoadForm"}, 1, 1},
                      ConsentCase{
                          "noForm", Consent([](auto& s) { s.formAvailable = false; }), 0, true, {"Update"}, 0, 0},
                      ConsentCase{"updateError",
                                  Consent([](auto& s) {
                                    // The flow ends with the failed update: no form is loaded, and
                                    // consent does not become ready.
                                    s.updateError = sdk::FormError{2, "offline"};
                                  }),
                                  0,
                                  false,
                                  {"Update"},
                                  0,
                                  0},
                      ConsentCase{"alreadyObtained",
                                  Consent([](auto& s) { s.statusAfterUpdate = Status::Obtained; }),
                                  0,
                                  true,
                                  {"Update", "LoadForm"},
                                  0,
                                  0},
                      ConsentCase{"notRequired",
                                  Consent([](auto& s) { s.statusAfterUpdate = Status::NotRequired; }),
                                  0,
                                  true,
                                  {"Update", "LoadForm"},
                                  0,
                                  0},
                      ConsentCase{"unknown",
                                  Consent([](auto& s) { s.statusAfterUpdate = Status::Unknown; }),
                                  0,
                                  true,
                                  {"Update", "LoadForm"},
                                  0,
                                  0},
                      ConsentCase{"loadError",
                                  Consent([](auto& s) {
                                    // A form that fails to load blocks consent, unlike the noForm
                                    // case, where the update reports that there is none and the
                                    // ads may start.
                                    s.loadError = sdk::FormError{3, "no form"};
                                  }),
                                  0,
                                  false,
                                  {"Update", "LoadForm"},
                                  0,
                                  0},
                      ConsentCase{"showError",
                                  Consent([](auto& s) {
                                    // The form was loaded but could not be shown, so nothing is
                                    // stored and the further LoadForm that follows an answered
                                    // form does not happen.
                                    s.showError = sdk::FormError{4, "dismissed"};
                                  }),
                                  0,
                                  false,
                                  {"Update", "LoadForm", "ShowForm"},
                                  0,
                                  0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Setup, GdprIgnoreSkipsTheFlowAndGdprResetClearsTheCachedConsent) {
  engine::PlayerPrefs::SetInt(AdsInstanceAdmob::kCacheConsentKey, 1);
  // Both values are set as defaults and not as fetched values, because the network reads them
  // before the first fetch has answered.
  defaults = {{tovan::RemoteConfigKey::gdpr_ignore, true}, {tovan::RemoteConfigKey::gdpr_reset, true}};
  Build({}, [](AdsInstanceAdmob& n) { n.loadGDPR = true; });
  RunFor(4.0f);
  EXPECT_TRUE(network->ConsentReady());
  EXPECT_EQ(sdk::Consent::Calls(), std::vector<std::string>{"Reset"});
  // The fallback of 1 makes the check strict: a deleted key would read as 1 and fail, so the reset
  // has to leave a stored 0.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(AdsInstanceAdmob::kCacheConsentKey, 1), 0);
  EXPECT_TRUE(log().Contains("Reset GDPR"));
}

TEST_F(Setup, TheConsentRequestCarriesTheTestDevicesAndTheEuropeanGeography) {
  engine::PlayerPrefs::SetString(AdsInstanceAdmob::kTestDeviceIdKey, "EXTRA");
  Build({}, [](AdsInstanceAdmob& n) {
    n.loadGDPR = true;
    n.testDeviceIds = {"DEV1"};
  });
  RunFor(4.0f);
  const sdk::ConsentRequestParameters sent = sdk::Consent::LastParameters();
  // The order is fixed: the simulator entry, then the ids set on the network, then the one stored
  // in the preferences. The ad SDK must receive the same list as the consent request.
  EXPECT_EQ(sent.debugSettings.testDeviceHashedIds, (std::vector<std::string>{"SIMULATOR", "DEV1", "EXTRA"}));
  EXPECT_EQ(sent.debugSettings.debugGeography, sdk::DebugGeography::EEA);
  EXPECT_FALSE(sent.tagForUnderAgeOfConsent);
  EXPECT_EQ(sdk::MobileAds::TestDeviceIds(), sent.debugSettings.testDeviceHashedIds);
  engine::PlayerPrefs::SetString(AdsInstanceAdmob::kTestDeviceIdKey, "");
  // The list is put together on each call, so a change of the stored id shows without a rebuild.
  EXPECT_EQ(network->TestDeviceList(), (std::vector<std::string>{"SIMULATOR", "DEV1"}));
}

TEST_F(Setup, TheTestDeviceIsTheMd5OfTheDeviceIdStoredUpperCased) {
  // A well-known MD5 test value anchors the function first; without it the comparison further down
  // would only check the hash against itself.
  EXPECT_EQ(sdk::DeviceSettings::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  const std::string id = sdk::DeviceSettings::AndroidId();
  EXPECT_EQ(id.size(), 16u);
  EXPECT_EQ(sdk::DeviceSettings::AndroidId(), id) << "kept for the install";
  const std::string hashed = tovan::VorelExtenstions::GetAdmobTestDeviceID();
  EXPECT_EQ(hashed, sdk::DeviceSettings::Md5Hex(id));
  // The argument removes when true: false stores the hashed id in upper case, true deletes the
  // key.
  tovan::VorelExtenstions::SetTestDeviceAdmob(false);
  std::string upper = hashed;
  // The cast to unsigned char is required, because std::toupper is undefined for negative values
  // other than EOF.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(engine::PlayerPrefs::GetString(AdsInstanceAdmob::kTestDeviceIdKey), upper);
  tovan::VorelExtenstions::SetTestDeviceAdmob(true);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(AdsInstanceAdmob::kTestDeviceIdKey));
}

// ---- Ids ----

struct IdCase {
  const char* name;
  bool testAds;
  std::vector<std::pair<std::string, std::string>> remote;
  // The player level set after loading; it only matters to the cases whose remote values carry the
  // by-level table.
  int level;
  std::string interstitial;
};

class AdUnitIds : public AdmobFixture, public ::testing::WithParamInterface<IdCase> {};

TEST_P(AdUnitIds, EachReadChoosesTheIdForThePlayerNow) {
  const IdCase& c = GetParam();
  Build(c.remote, [&](AdsInstanceAdmob& n) { n.testAds = c.testAds; });
  RunFor(4.0f);
  // The by-level table has to be resolved from the remote data before the id is read. The level is
  // set last, after the ads were already requested, so the expected id shows that InterstitialId()
  // chooses at the time of the read.
  scene.remote->ResolveDataByLevel(
      {}, std::vector<tovan::RemoteConfigKey>{tovan::RemoteConfigKey::by_level_condition_admob_interstitial_id});
  tovan::FireBaseController::SetUserPropertyLevel(c.level);
  EXPECT_EQ(network->InterstitialId(), c.interstitial);
}

// The last entry whose key lies below the level is used: level 7 gives "level5" and level 12 gives
// "level10". Level 2 lies under the first key, so the table gives nothing and the next source is
// tried.
const char* kTable = R"({"data": [{"key": 5, "value": "level5"}, {"key": 10, "value": "level10"}]})";

// Together the cases fix the order of the sources. Test ads give the sample id unless
// force_disable_test_ads is on. Then comes the pam id if enabled_pam is on and an id was fetched,
// then the by-level table, then the fetched admob_inter_ad_id, and last the id set on the network.
INSTANTIATE_TEST_SUITE_P(
    Table, AdUnitIds,
    ::testing::Values(
        IdCase{"sample", true, {}, 1, sdk::MobileAds::kSampleInterstitialId},
        IdCase{"forcedReal", true, {{"force_disable_test_ads", "true"}}, 1, "unit-inter"},
        IdCase{"pam", false, {{"enabled_pam", "true"}, {"pam_admob_interstitial_id", "pam-id"}}, 1, "pam-id"},
        IdCase{"emptyPamByLevel",
               false,
               {{"enabled_pam", "true"}, {"by_level_condition_admob_interstitial_id", kTable}},
               7,
               "level5"},
        IdCase{"lastEntryBelow", false, {{"by_level_condition_admob_interstitial_id", kTable}}, 12, "level10"},
        IdCase{"firstAboveStored",
               false,
               {{"by_level_condition_admob_interstitial_id", kTable}, {"admob_inter_ad_id", "stored-id"}},
               2,
               "stored-id"},
        IdCase{"firstAboveDefault", false, {{"by_level_condition_admob_interstitial_id", kTable}}, 2, "unit-inter"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Setup, AnEmptyIdFailsTheFormatWithoutARetry) {
  Build({}, [](AdsInstanceAdmob& n) {
    n.interstitialId.clear();
    n.nativeBannerId.clear();
    n.bannerId.clear();
  });
  // Twelve seconds reach beyond the first back-off of 8 s, so a scheduled retry would have shown
  // itself in the attempt counter. It stays at 0, unlike after a failed load, which counts as
  // attempt 1.
  RunFor(12.0f);
  EXPECT_EQ(network->StateOf(Format::Banner), State::Failed);
  EXPECT_TRUE(log().Contains("RequestBanner Fail BannerId null"));
  EXPECT_EQ(network->InterstitialState(), State::Failed);
  EXPECT_EQ(network->StateOf(Format::NativeBanner), State::NotStart);
  EXPECT_EQ(network->RetryAttempt(Format::Interstitial), 0);
  EXPECT_TRUE(log().Contains("RequestInterstitial Fail InterstitialId=null"));
}

// ---- App-open ads ----

class AppOpen : public AdmobFixture {
 protected:
  // Scripting the interstitial to stay unfilled leaves the app-open ad as the only full-screen ad
  // ready. The script must be in place before Build, since the first request goes out during the 4
  // s run.
  void BuildWithOpenAds(bool interstitialFills) {
    if (!interstitialFills) {
      sdk::AdScript noFill;
      noFill.noFillCode = 3;
      sdk::MobileAds::Script("unit-inter", noFill);
    }
    Build({{"use_open_ads_as_interstitial", "true"}});
    RunFor(4.0f);
  }
};

TEST_F(AppOpen, OnFocusTheAppOpenAdShowsInsteadOfTheInterstitialAndNotTwice) {
  // The manager's own reset and interstitial on the return from the ad are kept out of the way.
  defaults = {{tovan::RemoteConfigKey::seconds_to_dispose_ads, 1'000'000},
              {tovan::RemoteConfigKey::interstitial_time_gap, 1'000'000}};
  BuildWithOpenAds(true);
  ASSERT_TRUE(network->IsOpenAdsReady());
  EXPECT_TRUE(network->ShowInterstitial(true));
  EXPECT_EQ(CountCalls("Show unit-open"), 1);
  // Asked once before any frame has run and again when the state is Showing: the ad must count as
  // used from the moment of the show call, not only from the SDK's opened callback.
  EXPECT_FALSE(network->ShowOpenAds()) << "the shown ad cannot show again";
  RunFor(0.1f);
  EXPECT_EQ(network->StateOf(Format::AppOpen), State::Showing);
  EXPECT_FALSE(network->ShowOpenAds());
  EXPECT_TRUE(AdsManager::OpenAdsOrInterstitialOpened());
  EXPECT_EQ(CountCalls("Show unit-inter"), 0);
  RunFor(2.0f);
  EXPECT_EQ(network->StateOf(Format::AppOpen), State::Closed);
  // This ends 5.2 s after the show, so a close at about 2 s leaves room for the three-second guard
  // and for the new request.
  RunFor(3.1f);
  EXPECT_FALSE(AdsManager::OpenAdsOrInterstitialOpened());
  EXPECT_TRUE(network->IsOpenAdsReady()) << "a new one was requested 0.5 s after the close";
}

TEST_F(AppOpen, OffFocusTheInterstitialIsPreferred) {
  BuildWithOpenAds(true);
  EXPECT_TRUE(network->ShowInterstitial(false));
  EXPECT_EQ(CountCalls("Show unit-inter"), 1);
  EXPECT_EQ(CountCalls("Show unit-open"), 0);
}

// When readiness counted only the app-open ad, a request off focus shows it; with nothing to show, the manager
// reports no interstitial.
TEST_F(AppOpen, ReadinessFromTheAppOpenAdAloneShowsThatAdOrReportsNothing) {
  BuildWithOpenAds(false);
  // IsRealInterstitialReady looks at the interstitial alone, while IsInterstitialReady also
  // accepts the app-open ad when that is used as an interstitial.
  ASSERT_FALSE(network->IsRealInterstitialReady());
  ASSERT_TRUE(network->IsInterstitialReady());
  int reported = 0;
  ads->onInterstitialShow.Add([&](bool) { ++reported; });
  EXPECT_TRUE(ads->ShowInterstitial(tovan::VorelLogCreator::CreateDefaultLogInterstitial("next"), false, false, {}, 0));
  EXPECT_EQ(CountCalls("Show unit-open"), 1);
  EXPECT_EQ(reported, 1);
  RunFor(0.1f);
  EXPECT_FALSE(network->IsInterstitialReady());
  EXPECT_FALSE(network->ShowInterstitial(false)) << "nothing is left to show";
  EXPECT_FALSE(network->ShowInterstitial(true));
}

// ---- Back-off ----

TEST(AdmobBackOff, TheDelayDoublesFromTheThirdAttemptUpToTheFormatsCap) {
  using Format = AdsInstanceAdmob::Format;
  // The values equal 2^attempt held between 8 and the cap: attempt 3 gives 8, attempt 4 gives 16,
  // attempt 8 gives 256. The interstitial and app-open ads stop at 256 s, the other formats at 128
  // s.
  const float fullScreen[] = {8, 8, 8, 16, 32, 64, 128, 256, 256, 256};
  const float others[] = {8, 8, 8, 16, 32, 64, 128, 128, 128, 128};
  for (int attempt = 1; attempt <= 10; ++attempt) {
    for (Format f : {Format::Interstitial, Format::AppOpen}) {
      EXPECT_EQ(AdsInstanceAdmob::RetryDelay(f, attempt), fullScreen[attempt - 1]) << attempt;
    }
    for (Format f : {Format::Rewarded, Format::Banner, Format::NativeBanner}) {
      EXPECT_EQ(AdsInstanceAdmob::RetryDelay(f, attempt), others[attempt - 1]) << attempt;
    }
  }
}

class BackOff : public AdmobFixture {};

TEST_F(BackOff, InterstitialFailuresWaitEightEightEightSixteenAndASuccessStartsOver) {
  sdk::AdScript noFill;
  // With no fill delay the failure follows its request almost at once, so the time between two
  // requests is the back-off itself, within the 0.1 s tolerance.
  noFill.fillAfter = 0.0;
  noFill.noFillCode = 3;
  sdk::MobileAds::Script("unit-inter", noFill);
  Build();
  float previous = RunUntilCall("LoadInterstitial unit-inter");
  for (float wait : {8.0f, 8.0f, 8.0f, 16.0f}) {
    const float next = RunUntilCall("LoadInterstitial unit-inter", 40.0f);
    EXPECT_NEAR(next - previous, wait, 0.1f);
    previous = next;
  }
  // The fifth request has just been recorded and its answer has not arrived, so only four failures
  // are counted.
  EXPECT_EQ(network->RetryAttempt(Format::Interstitial), 4);
  EXPECT_GE(EventCount("admob_ad_load_fail"), 4);
  sdk::MobileAds::Script("unit-inter", sdk::AdScript{});
  // The wait for attempt 5 is 32 s, longer than the helper's default limit of 20 s, hence the 40.
  previous = RunUntilCall("LoadInterstitial unit-inter", 40.0f);
  RunFor(1.1f);
  // A success sets the counter to 1 and not to 0. The next failure becomes attempt 2, which still
  // waits the shortest delay of 8 s.
  EXPECT_EQ(network->RetryAttempt(Format::Interstitial), 1);
  EXPECT_TRUE(network->IsRealInterstitialReady());
}

TEST_F(BackOff, ARequestWithoutInternetLogsNothingButRetries) {
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  Build();
  RunFor(4.0f);
  EXPECT_EQ(network->InterstitialState(), State::Failed);
  // Being offline counts as an attempt and schedules the retry, although no request and no load
  // failure is logged. Restoring the connection starts nothing by itself; the pending retry brings
  // the ad.
  EXPECT_EQ(network->RetryAttempt(Format::Interstitial), 1);
  EXPECT_EQ(EventCount("admob_ad_request"), 0);
  EXPECT_EQ(EventCount("admob_ad_load_fail"), 0);
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  RunFor(8.5f);
  EXPECT_TRUE(network->IsRealInterstitialReady());
}

TEST_F(BackOff, ARewardedShowFailureSharesTheLoadCounter) {
  sdk::AdScript broken;
  broken.showFailure = sdk::AdError{7, "internal"};
  sdk::MobileAds::Script("unit-video", broken);
  Build();
  RunFor(4.0f);
  ASSERT_TRUE(network->IsVideoAdsReady());
  network->ShowVideoAds();
  RunFor(0.1f);
  // The successful load left the counter at 1 and the failed show raises it to 2. Attempt 2 still
  // waits 8 s, the delay named in the log line.
  EXPECT_EQ(network->RetryAttempt(Format::Rewarded), 2);
  EXPECT_FALSE(network->IsVideoAdsReady());
  EXPECT_EQ(EventCount("admob_ad_open_fail"), 1);
  EXPECT_TRUE(log().Contains("HandleOnRewardAdFailedToShow retryDelay-8"));
}

// ---- Reloads ----

class Reloads : public AdmobFixture {};

TEST_F(Reloads, AFullResetRequestsEveryFormatAtItsOwnDelay) {
  Build({{"load_native_ads", "true"}});
  RunFor(4.0f);
  const float start = engine::Time::realtimeSinceStartup();
  _seen.clear();
  for (const char* call : {"LoadBanner unit-banner", "LoadBanner unit-native", "LoadInterstitial unit-inter",
                           "LoadAppOpen unit-open", "LoadRewarded unit-video"}) {
    // The loads made during set-up are marked as seen; otherwise RunUntilCall would return at once
    // for each of them and measure no delay.
    _seen[call] = CountCalls(call);
  }
  network->RequestNewAds();
  EXPECT_EQ(EventCount("RequestNewAds"), 1);
  // Read before any frame runs: the old ads are given up inside the call, while the new requests
  // follow at their staggered times.
  EXPECT_EQ(network->StateOf(Format::Banner), State::NotStart);
  EXPECT_FALSE(network->IsVideoAdsReady());
  const std::pair<const char*, float> requests[] = {{"LoadBanner unit-banner", 1.0f},
                                                    {"LoadBanner unit-native", 1.0f},
                                                    {"LoadInterstitial unit-inter", 2.0f},
                                                    {"LoadAppOpen unit-open", 3.0f},
                                                    {"LoadRewarded unit-video", 4.0f}};
  for (const auto& [call, after] : requests) EXPECT_NEAR(RunUntilCall(call) - start, after, 0.06f) << call;
}

TEST_F(Reloads, AFocusGainAfterALongAbsenceReloadsAllButTheAppOpenAd) {
  // The manager's own reset after an absence is kept out of the way.
  defaults = {{tovan::RemoteConfigKey::seconds_to_dispose_ads, 1'000'000},
              {tovan::RemoteConfigKey::interstitial_time_gap, 1'000'000}};
  Build({{"load_native_ads", "true"}});
  RunFor(4.0f);
  for (const char* call : {"LoadBanner unit-banner", "LoadBanner unit-native", "LoadInterstitial unit-inter",
                           "LoadAppOpen unit-open", "LoadRewarded unit-video"}) {
    _seen[call] = CountCalls(call);
  }
  // The tests place the threshold between the 60 s absence below, which reloads nothing, and these
  // 1801 s.
  engine::Application::LeaveFor(1801.0);
  const float back = engine::Time::realtimeSinceStartup();
  const std::pair<const char*, float> requests[] = {{"LoadBanner unit-banner", 1.0f},
                                                    {"LoadBanner unit-native", 1.0f},
                                                    {"LoadInterstitial unit-inter", 5.0f},
                                                    {"LoadRewarded unit-video", 12.0f}};
  for (const auto& [call, after] : requests) EXPECT_NEAR(RunUntilCall(call) - back, after, 0.06f) << call;
  // The loop never waited for the app-open call, so its entry still holds the count from before
  // the absence, and equality means no new load in the 12 s since the return.
  EXPECT_EQ(CountCalls("LoadAppOpen unit-open"), _seen["LoadAppOpen unit-open"]);
  engine::Application::LeaveFor(60.0);
  const int videos = CountCalls("LoadRewarded unit-video");
  // One second more than the longest delay, the video's 12 s, so a reload scheduled by the short
  // absence would have been seen.
  RunFor(13.0f);
  EXPECT_EQ(CountCalls("LoadRewarded unit-video"), videos) << "a short absence reloads nothing";
}

// ---- Analytics ----

class AdAnalytics : public AdmobFixture {};

TEST_F(AdAnalytics, APaidImpressionLogsMicrosAndTheRevenueRecord) {
  sdk::AdScript paid;
  // The value is in micros: 250 is logged unchanged as ad_value and becomes 250 / 1,000,000 =
  // 0.00025 in the revenue record. Precision 3 is logged as "Precise".
  paid.paid = sdk::AdValue{250, "USD", 3};
  sdk::MobileAds::Script("unit-inter", paid);
  Build();
  RunFor(4.0f);
  // The placement has to be set before the show, because the revenue record takes its ad_placement
  // from this name.
  tovan::VorelAnalyticTracker::SetInterstitialLogName("level_end");
  network->ShowInterstitial(false);
  RunFor(0.2f);
  const sdk::LoggedEvent* open = LastEvent("admob_ad_open_success");
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->Names(), (std::vector<std::string>{"ad_source", "ad_value", "ad_response_id"}));
  EXPECT_DOUBLE_EQ(std::get<double>(open->Find("ad_value")->value), 250.0);
  // LastEvent refills one shared static list on each call, so checks on `open` must all come
  // before this line.
  const sdk::LoggedEvent* revenue = LastEvent("paid_ad_impression");
  ASSERT_NE(revenue, nullptr);
  EXPECT_EQ(revenue->Names(), (std::vector<std::string>{"valuemicros", "value", "currency", "precision", "ad_format",
                                                        "fb_instance_id", "ad_placement", "ad_source", "ad_platform"}));
  EXPECT_NEAR(std::get<double>(revenue->Find("value")->value), 0.00025, 1e-9);
  EXPECT_EQ(std::get<std::string>(revenue->Find("precision")->value), "Precise");
  EXPECT_EQ(std::get<std::string>(revenue->Find("ad_placement")->value), "level_end");
}

TEST_F(AdAnalytics, BannerRevenueIsPlacedOnBannerAndNativeOnNothing) {
  sdk::AdScript paid;
  paid.paid = sdk::AdValue{1000, "USD", 1};
  paid.click = true;
  sdk::MobileAds::Script("unit-banner", paid);
  sdk::MobileAds::Script("unit-native", paid);
  Build({{"load_native_ads", "true"}});
  RunFor(4.0f);
  std::vector<std::string> placements;
  for (const sdk::LoggedEvent& event : sdk::Analytics::Events()) {
    if (event.name == "paid_ad_impression") {
      placements.push_back(std::get<std::string>(event.Find("ad_placement")->value));
    }
  }
  // The events are read in the order they were logged; the banner is requested half a second
  // before the native one, so its revenue comes first.
  EXPECT_EQ(placements, (std::vector<std::string>{"banner", ""}));
  EXPECT_EQ(EventCount("paid_ad_click"), 2);
}

}  // namespace adstest
