// The AdMob network's banner and native banner on the simulated ad SDK: the request checks, the loaded, failed,
// opened and closed handlers, the hidden native banner, and hide, show and destroy.
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Device.h"
#include "services/ads/AdsManager.h"
#include "tests/services/ads/AdmobFixture.h"

namespace adstest {

using tovan::AdsManager;
using State = tovan::AdsInstance::AdsState;

class Banners : public AdmobFixture {
 protected:
  // The four simulated seconds cover the SDK start, the first requests and their fills. The
  // default argument switches native ads on, so a test without them has to pass its own list.
  void BuildLoaded(std::vector<std::pair<std::string, std::string>> remote = {{"load_native_ads", "true"}}) {
    Build(std::move(remote));
    RunFor(4.0f);
  }
};

TEST_F(Banners, AnAdaptiveBannerLoadsAtTheBottomAndReportsItsHeight) {
  BuildLoaded();
  EXPECT_EQ(network->StateOf(Format::Banner), State::Loaded);
  ASSERT_FALSE(bannerShows.empty());
  EXPECT_TRUE(bannerShows.back());
  const std::shared_ptr<sdk::BannerView> view = network->BannerViewOf(Format::Banner);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->Position(), sdk::AdPosition::Bottom);
  // The width is the screen's in density-independent units, cut to a whole number by the cast:
  // 1080 pixels at 480 dpi would give 1080 * 160 / 480 = 360.
  EXPECT_EQ(view->Size().width, static_cast<int>(engine::Screen::width() * 160.0f / engine::Screen::dpi()));
  EXPECT_GT(AdsManager::BannerHeight(), 0.0f);
  EXPECT_EQ(AdsManager::BannerHeight(), view->GetHeightInPixels());
  EXPECT_EQ(EventCount("admob_ad_load_success"), 4) << "interstitial, rewarded, banner and native banner";
}

TEST_F(Banners, HideShowAndDestroyFollowTheStateTable) {
  BuildLoaded();
  // Drops the reports made while loading, so the list compared at the end holds only what the four
  // calls below caused, in order.
  bannerShows.clear();
  network->ShowBanner();
  EXPECT_EQ(network->StateOf(Format::Banner), State::Loaded) << "a visible banner stays as it is";
  network->HideBanner();
  EXPECT_EQ(network->StateOf(Format::Banner), State::Hidden);
  EXPECT_FALSE(network->BannerIsShowing());
  network->ShowBanner();
  EXPECT_EQ(network->StateOf(Format::Banner), State::Loaded);
  EXPECT_TRUE(network->BannerIsShowing());
  network->DestroyBanner();
  EXPECT_EQ(network->StateOf(Format::Banner), State::NotStart);
  EXPECT_FALSE(network->BannerViewOf(Format::Banner));
  EXPECT_EQ(bannerShows, (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(CountCalls("HideBanner unit-banner"), 1);
  // ShowBanner was called twice, but the call on the visible banner never reached the SDK, so a
  // single show is recorded.
  EXPECT_EQ(CountCalls("ShowBanner unit-banner"), 1);
  EXPECT_EQ(CountCalls("DestroyBanner unit-banner"), 1);
}

TEST_F(Banners, ALoadedNativeBannerWaitsHiddenUntilTheSwitch) {
  BuildLoaded();
  EXPECT_EQ(network->StateOf(Format::NativeBanner), State::Hidden);
  EXPECT_TRUE(network->IsNativeReady());
  // The same view is held across the switch. Its change from invisible to visible therefore proves
  // that the waiting ad is revealed and not replaced by a newly loaded one.
  const std::shared_ptr<sdk::BannerView> native = network->BannerViewOf(Format::NativeBanner);
  ASSERT_TRUE(native);
  EXPECT_EQ(native->Size().width, 300);
  EXPECT_EQ(native->Size().height, 250);
  EXPECT_FALSE(native->IsVisible());
  EXPECT_TRUE(network->SwitchNativeBanner(true));
  EXPECT_EQ(network->StateOf(Format::NativeBanner), State::Loaded);
  EXPECT_EQ(network->StateOf(Format::Banner), State::Hidden);
  EXPECT_TRUE(native->IsVisible());
}

TEST_F(Banners, WithoutNativeAdsNoNativeBannerIsRequestedOrSwitchedTo) {
  // The empty list replaces the default argument, so no value for load_native_ads is fetched.
  BuildLoaded({});
  EXPECT_EQ(CountCalls("LoadBanner unit-native"), 0);
  EXPECT_FALSE(network->IsNativeReady());
  EXPECT_FALSE(network->SwitchNativeBanner(true));
}

// The state turns Failed within 0.05 s of the request, but the manager hears of it only between
// 0.05 and 0.15 s, so the two checks need their separate short runs. RunUntilCall remembers the
// calls it has returned, which makes its second use wait for the retry. The last short run lets
// that retry fail too, giving two failure events.
TEST_F(Banners, AFailedBannerReportsHiddenLaterAndRetriesOnTheBackOff) {
  sdk::AdScript noFill;
  noFill.fillAfter = 0.0;
  noFill.noFillCode = 3;
  sdk::MobileAds::Script("unit-banner", noFill);
  Build();
  const float first = RunUntilCall("LoadBanner unit-banner");
  RunFor(0.05f);
  EXPECT_EQ(network->StateOf(Format::Banner), State::Failed);
  EXPECT_TRUE(bannerShows.empty());
  RunFor(0.1f);
  EXPECT_EQ(bannerShows, std::vector<bool>{false});
  EXPECT_NEAR(RunUntilCall("LoadBanner unit-banner") - first, 8.0f, 0.1f);
  RunFor(0.05f);
  EXPECT_EQ(EventCount("admob_ad_load_fail"), 2);
  EXPECT_TRUE(log().Contains("Reload Banner in 8 seconds"));
}

TEST_F(Banners, ATapOpensTheContentAndItsCloseRequestsANewBanner) {
  BuildLoaded();
  bannerShows.clear();
  network->BannerViewOf(Format::Banner)->Tap();
  RunFor(0.05f);
  EXPECT_TRUE(AdsManager::BannerOpened());
  RunFor(0.1f);
  EXPECT_EQ(bannerShows, std::vector<bool>{false});
  // A baseline is needed because loading has already requested a banner once; only the growth
  // after the close matters.
  const int loads = CountCalls("LoadBanner unit-banner");
  // The runs end 2.15, 2.75 and 7.25 s after the tap. A close at 2 s, for example, puts the new
  // request at 2.5 s and the fall of the opened flag at 7 s, each inside its window.
  RunFor(2.0f);
  EXPECT_EQ(EventCount("admob_ad_close"), 1);
  EXPECT_EQ(CountCalls("DestroyBanner unit-banner"), 1);
  RunFor(0.6f);
  EXPECT_EQ(CountCalls("LoadBanner unit-banner"), loads + 1) << "requested again 0.5 s after the close";
  EXPECT_TRUE(AdsManager::BannerOpened());
  RunFor(4.5f);
  EXPECT_FALSE(AdsManager::BannerOpened()) << "5 s after the close";
}

struct CheckCase {
  const char* name;
  std::function<void(tovan::AdsInstanceAdmob&)> before;
  const char* line;
  State state;
};

class BannerChecks : public Banners, public ::testing::WithParamInterface<CheckCase> {};

// Destroying the loaded banner first returns its state to NotStart, so a case expecting NotStart
// proves that the check left the state alone. The log is cleared after the case's change,
// otherwise lines from the first load could satisfy the search.
TEST_P(BannerChecks, ARequestStopsAtTheFirstFailingCheck) {
  BuildLoaded();
  network->DestroyBanner();
  GetParam().before(*network);
  log().Clear();
  network->RequestBanner();
  EXPECT_TRUE(log().Contains(GetParam().line)) << GetParam().line;
  EXPECT_EQ(network->StateOf(Format::Banner), GetParam().state);
}

// The text of the last case is also the beginning of the no-internet line, so there only the
// Requesting state tells a real request from a refused one.
INSTANTIATE_TEST_SUITE_P(
    Table, BannerChecks,
    ::testing::Values(
        CheckCase{
            "noInternet",
            [](auto&) { engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable); },
            "AdsInstanceAdmob: RequestBanner failed no Internet", State::Failed},
        CheckCase{"noConsent", [](auto& n) { n.SetConsentReady(false); }, "AdsInstanceAdmob: Consent is not set",
                  State::NotStart},
        CheckCase{"noAds", [](auto&) { AdsManager::SetNoAds(true); }, "Banner not show NoAds", State::NotStart},
        CheckCase{"suppressed", [](auto&) { AdsManager::SetNotShowBanner(true); }, "Banner not show NotShowBanner",
                  State::NotStart},
        CheckCase{"requested", [](auto&) {}, "AdsInstanceAdmob: RequestBanner", State::Requesting}),
    [](const auto& info) { return std::string(info.param.name); });

// Both Loaded and Hidden count as having an ad, so the first call requests nothing. After the
// native banner is destroyed only that format is requested. The counts are read without running a
// frame, so the request has to reach the SDK inside the call.
TEST_F(Banners, CheckShowBannerRequestsOnlyTheFormatsThatNeedIt) {
  BuildLoaded();
  const int banners = CountCalls("LoadBanner unit-banner");
  const int natives = CountCalls("LoadBanner unit-native");
  network->CheckShowBanner();
  EXPECT_EQ(CountCalls("LoadBanner unit-banner"), banners) << "loaded";
  EXPECT_EQ(CountCalls("LoadBanner unit-native"), natives) << "hidden";
  network->DestroyNativeBanner();
  network->CheckShowBanner();
  EXPECT_EQ(CountCalls("LoadBanner unit-banner"), banners);
  EXPECT_EQ(CountCalls("LoadBanner unit-native"), natives + 1);
}

}  // namespace adstest
