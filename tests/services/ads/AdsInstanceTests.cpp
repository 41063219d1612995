// The ad-network interface: the native-banner switch, the ready report that needs both flags, the id tail, and the
// game's manager that follows rewarded-video readiness for its buttons; the placement form of the interstitial.
#include <gtest/gtest.h>

#include "kernel/core/Kernel.h"
#include "services/ads/TovanAdsManager.h"
#include "services/analytics/VorelLogCreator.h"
#include "tests/services/ads/AdsFixture.h"

namespace adstest {

using tovan::AdsInstance;

TEST(AdsInstanceTail, TheLastCharactersOrNothingWhenTheTextIsShorter) {
  struct Case {
    const char* text;
    const char* tail;
  };
  // The boundary is the length itself: with 6 asked for, the six-character "abcdef" comes back
  // whole, while the three-character "abc" gives an empty string rather than the short text.
  for (Case c : {Case{"abcdefgh", "cdefgh"}, Case{"abcdef", "abcdef"}, Case{"abc", ""}, Case{"", ""}}) {
    EXPECT_EQ(AdsInstance::GetLast(c.text, 6), c.tail) << c.text;
  }
}

class NativeSwitch : public AdsFixture {};

// Each accepted switch records two calls, hiding one banner kind before showing the other. Two
// accepted switches therefore leave four entries, and the three refused ones must leave none. A
// refused switch also returns false, so the caller can tell that nothing changed.
TEST_F(NativeSwitch, ASwitchHappensOnlyToALoadedNativeBannerAndOnlyOnce) {
  Build(1);
  Settle();
  testkit::ScriptedAds& network = *networks[0];
  EXPECT_FALSE(network.SwitchNativeBanner(true)) << "no native banner loaded";
  EXPECT_TRUE(network.calls.empty());
  network.nativeReady = true;
  EXPECT_TRUE(network.SwitchNativeBanner(true));
  EXPECT_FALSE(network.SwitchNativeBanner(true));
  EXPECT_TRUE(network.SwitchNativeBanner(false));
  EXPECT_FALSE(network.SwitchNativeBanner(false));
  EXPECT_EQ(network.calls,
            (std::vector<std::string>{"HideBanner", "ShowNativeBanner", "HideNativeBanner", "ShowBanner"}));
}

TEST_F(NativeSwitch, OnlyBothFlagsTogetherMakeAReadyReport) {
  Build(1, [&] { networks[0]->reportReadyAtSetup = false; });
  Settle();
  testkit::ScriptedAds& network = *networks[0];
  network.SetInitialized(true);
  // The flags are raised one at a time, so each of the two checks sees only one of them. Clearing
  // the first before setting the second matters: otherwise the second check would see both and the
  // network would already be listed as ready.
  network.CheckInitialized();
  network.SetInitialized(false);
  network.SetConsentReady(true);
  network.CheckInitialized();
  EXPECT_TRUE(ads->ReadyAdsInstances().empty());
  network.SetInitialized(true);
  network.CheckInitialized();
  EXPECT_EQ(ads->ReadyAdsInstances().size(), 1u);
}

TEST_F(AdsFixture, ThePlacementFormLogsTheRequestBeforeItsGateAndSkipsTheLevelCondition) {
  Build(1, [&] { networks[0]->interstitialReady = true; });
  Settle();
  EXPECT_TRUE(ads->ShowInterstitial("menu", false, 1));
  // One successful show counts twice, once for the request and once for the shown record. The
  // refused call that follows adds only its request, which takes the count from 2 to 3.
  EXPECT_EQ(AnalyticsCount("show_interstitial"), 2) << "the request's event and the shown record";
  EXPECT_FALSE(ads->ShowInterstitial("menu", false, 1)) << "the time gap";
  EXPECT_EQ(AnalyticsCount("show_interstitial"), 3) << "logged whatever the gate says";
}

using GameAds = AdsSceneFixture<tovan::TovanAdsManager>;

TEST_F(GameAds, TheReadinessPropertyFollowsTheNetworksVideoAndTheManagerIsFoundAsTheAdsManager) {
  Build(1, [&] { networks[0]->videoReady = true; });
  Settle();
  EXPECT_EQ(&tovan::Kernel::Resolve<tovan::AdsManager>(), ads);
  EXPECT_TRUE(ads->videoAdsReady.Value()) << "read at registration";
  // The scripted network's videoReady stays true here, so the property must take its value from
  // the event's argument and not from asking the network again.
  ads->onVideoLoaded.Invoke(false);
  EXPECT_FALSE(ads->videoAdsReady.Value());
  ads->onVideoLoaded.Invoke(true);
  EXPECT_TRUE(ads->videoAdsReady.Value());
}

}  // namespace adstest
