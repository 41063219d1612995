// The simulated ad SDK: answers after their scripted real time from the pump (never inside the call, never through
// the dispatcher), the app's focus and pause around a full-screen ad in both orders, rewards before or after the
// close, show failures, paid values, clicks, banners and the call record.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/sdk/MobileAds.h"
#include "tests/support/EngineFixture.h"

namespace sdktest {

// These tests drive the simulated ad SDK by scripting how an ad unit behaves, making the call and
// then advancing the engine with Step or RunFor until the answer is due. The app's focus and pause
// messages and the ad's own callbacks append short texts to one shared list, so comparing that
// list checks their order relative to each other as well as their presence. A script has to be in
// place before the load it is meant for, and handlers before the load or show that fires them.
template <class F>
sdk::AdScript With(F fill) {
  sdk::AdScript script;
  fill(script);
  return script;
}

sdk::AdValue Micros(std::int64_t micros) {
  sdk::AdValue value;
  value.valueMicros = micros;
  return value;
}

/// Records what the app is told, in order, next to the ad's own callbacks.
class AppEvents : public engine::Behaviour {
 public:
  TOVAN_TYPE(AppEvents, engine::Behaviour)
  std::vector<std::string>* out = nullptr;

 protected:
  // `out` is used without a null check, so it must be set before the first focus or pause message
  // arrives; SetUp does this right after adding the component.
  void OnApplicationFocus(bool focused) override { out->push_back(focused ? "focus" : "focus lost"); }
  void OnApplicationPause(bool paused) override { out->push_back(paused ? "pause" : "pause off"); }
};

class MobileAdsTest : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The component gets the address of the fixture's own list, so tests empty that list between
    // phases and the pointer stays good.
    engine::GameObject::Create("App")->AddComponent<AppEvents>()->out = &events;
  }

  /// Loads one ad of `unit` and waits for its answer.
  std::shared_ptr<sdk::FullScreenAd> LoadRewarded(const std::string& unit) {
    std::shared_ptr<sdk::FullScreenAd> loaded;
    sdk::LoadRewardedAd(
        unit, [&](std::shared_ptr<sdk::FullScreenAd> ad, std::optional<sdk::AdError>) { loaded = std::move(ad); });
    // The callback writes to a local by reference, so the answer has to arrive during this wait: a
    // script's fillAfter must stay under 1.1 s. If no ad comes, the result is null.
    RunFor(1.1f);
    return loaded;
  }

  // Call this before Show. The texts carry only the micros or the error code, so a payment of 250
  // micros reads "paid 250" and error 7 reads "failed 7".
  void Listen(sdk::FullScreenAd& ad) {
    ad.events.opened = [this] { events.push_back("opened"); };
    ad.events.closed = [this] { events.push_back("closed"); };
    ad.events.clicked = [this] { events.push_back("clicked"); };
    ad.events.paid = [this](const sdk::AdValue& value) {
      events.push_back("paid " + std::to_string(value.valueMicros));
    };
    ad.events.failedToShow = [this](const sdk::AdError& error) {
      events.push_back("failed " + std::to_string(error.code));
    };
  }

  std::vector<std::string> events;
};

TEST_F(MobileAdsTest, AnswersComeFromThePumpAfterTheirRealTimeAndNotThroughTheDispatcher) {
  std::vector<std::string> adapters;
  sdk::MobileAds::Initialize([&](const sdk::InitializationStatus& status) {
    for (const auto& adapter : status.adapters) adapters.push_back(adapter.name);
  });
  EXPECT_TRUE(adapters.empty()) << "never inside the call";
  sdk::MobileAds::Script("unit-a", With([](sdk::AdScript& s) { s.fillAfter = 2.0; }));
  std::optional<std::string> loadedUnit;
  sdk::LoadInterstitialAd("unit-a", [&](std::shared_ptr<sdk::FullScreenAd> ad, std::optional<sdk::AdError> error) {
    EXPECT_FALSE(error.has_value());
    loadedUnit = ad->AdUnitId();
  });
  // Two answers are outstanding at this point, yet the dispatcher's queue is empty, which shows
  // they wait elsewhere.
  EXPECT_EQ(engine::Dispatcher::PendingCount(), 0u);
  Step();
  EXPECT_EQ(adapters, (std::vector<std::string>{"sim.MediationAdapter"}));
  EXPECT_TRUE(sdk::MobileAds::IsInitialized());
  // One step and 1.8 s fall short of the scripted 2.0 s; the further 0.2 s below reaches it.
  RunFor(1.8f);
  EXPECT_FALSE(loadedUnit.has_value()) << "the fill takes 2 s of real time";
  RunFor(0.2f);
  EXPECT_EQ(loadedUnit, "unit-a");
  // The comparison is exact, so it also shows that Script and IsInitialized leave no entry in the
  // call record.
  EXPECT_EQ(sdk::MobileAds::Calls(), (std::vector<std::string>{"Initialize", "LoadInterstitial unit-a"}));
}

TEST_F(MobileAdsTest, ANoFillAnswersWithItsCodeAndNoAd) {
  sdk::MobileAds::Script("empty", With([](sdk::AdScript& s) {
                           s.fillAfter = 0.5;
                           s.noFillCode = 3;
                         }));
  std::optional<int> code;
  // Starts as true, and the code starts empty, so a callback that never runs fails both checks.
  bool gotAd = true;
  sdk::LoadAppOpenAd("empty", [&](std::shared_ptr<sdk::FullScreenAd> ad, std::optional<sdk::AdError> error) {
    gotAd = ad != nullptr;
    code = error ? std::optional<int>(error->code) : std::nullopt;
  });
  RunFor(0.6f);
  EXPECT_FALSE(gotAd);
  EXPECT_EQ(code, 3);
}

struct ShowCase {
  // Becomes the suffix of the generated test's name, so it must be unique and made of characters
  // googletest accepts there.
  const char* name;
  sdk::FocusOrder order;
  sdk::RewardTiming reward;
  std::vector<std::string> expected;
};

class MobileAdsShow : public MobileAdsTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(MobileAdsShow, AFullScreenAdTakesTheAppAwayAndGivesItBackInTheChosenOrder) {
  const ShowCase& c = GetParam();
  sdk::MobileAds::SetFocusOrder(c.order);
  sdk::MobileAds::Script("video", With([&](sdk::AdScript& s) {
                           // The fill has to fit within the 1.1 s that LoadRewarded waits.
                           s.fillAfter = 1.0;
                           s.reward = c.reward;
                           s.paid = Micros(250);
                           s.click = true;
                           s.showSeconds = 5.0;
                         }));
  std::shared_ptr<sdk::FullScreenAd> ad = LoadRewarded("video");
  ASSERT_TRUE(ad && ad->CanShowAd());
  Listen(*ad);
  ad->Show([this](const sdk::Reward& reward) { events.push_back("reward " + reward.type); });
  EXPECT_TRUE(events.empty());
  // The ad is used up as soon as Show is called, although no event has been delivered yet.
  EXPECT_FALSE(ad->CanShowAd());
  RunFor(0.1f);
  EXPECT_TRUE(sdk::MobileAds::IsShowingFullScreen());
  // Together with the 0.1 s above this makes 5.1 s, just past the scripted 5 s of showing.
  RunFor(5.0f);
  EXPECT_FALSE(sdk::MobileAds::IsShowingFullScreen());
  EXPECT_EQ(events, c.expected);
}

// The chosen order holds both ways: with FocusFirst, focus is lost before the pause and regained
// before the pause ends, and PauseFirst swaps both pairs. "closed" follows both return messages,
// while the reward comes either before the app returns or after "closed". The last case still
// passes a reward handler to Show, which must stay silent.
INSTANTIATE_TEST_SUITE_P(Orders, MobileAdsShow,
                         ::testing::Values(ShowCase{"FocusFirstRewardBeforeClose",
                                                    sdk::FocusOrder::FocusFirst,
                                                    sdk::RewardTiming::BeforeClose,
                                                    {"focus lost", "pause", "opened", "paid 250", "clicked",
                                                     "reward coins", "focus", "pause off", "closed"}},
                                           ShowCase{"PauseFirstRewardAfterClose",
                                                    sdk::FocusOrder::PauseFirst,
                                                    sdk::RewardTiming::AfterClose,
                                                    {"pause", "focus lost", "opened", "paid 250", "clicked",
                                                     "pause off", "focus", "closed", "reward coins"}},
                                           ShowCase{"NoReward",
                                                    sdk::FocusOrder::FocusFirst,
                                                    sdk::RewardTiming::None,
                                                    {"focus lost", "pause", "opened", "paid 250", "clicked", "focus",
                                                     "pause off", "closed"}}),
                         [](const ::testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.name); });

TEST_F(MobileAdsTest, AShowFailureLeavesTheAppInFrontAndAnAdShowsOnce) {
  sdk::MobileAds::Script("broken", With([](sdk::AdScript& s) { s.showFailure = sdk::AdError{7, "internal"}; }));
  std::shared_ptr<sdk::FullScreenAd> ad = LoadRewarded("broken");
  ASSERT_TRUE(ad);
  Listen(*ad);
  ad->Show();
  RunFor(0.1f);
  // An exact match, so a failed show must send no focus, pause or opened event.
  EXPECT_EQ(events, (std::vector<std::string>{"failed 7"}));

  events.clear();
  // This unit has no script, so its load and first showing run on the SDK's defaults.
  std::shared_ptr<sdk::FullScreenAd> good = LoadRewarded("good");
  Listen(*good);
  good->Show();
  RunFor(2.1f);
  // Drops the first showing's events, leaving only what the second Show brings.
  events.clear();
  good->Show();
  RunFor(0.1f);
  EXPECT_EQ(events, (std::vector<std::string>{"failed 1"})) << "a spent ad cannot show again";
}

TEST_F(MobileAdsTest, ABannerLoadsWithItsHeightAndIsHiddenShownAndDestroyed) {
  sdk::MobileAds::Script("banner", With([](sdk::AdScript& s) {
                           s.fillAfter = 0.5;
                           s.paid = Micros(40);
                         }));
  auto banner = std::make_shared<sdk::BannerView>("banner", 150);
  banner->events.loaded = [this] { events.push_back("loaded"); };
  banner->events.paid = [this](const sdk::AdValue& value) {
    events.push_back("paid " + std::to_string(value.valueMicros));
  };
  banner->LoadAd();
  // The height given to the constructor is reported only after the load is answered: 0 here, 150
  // below.
  EXPECT_EQ(banner->GetHeightInPixels(), 0.0f);
  RunFor(0.6f);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "paid 40"}));
  EXPECT_EQ(banner->GetHeightInPixels(), 150.0f);
  // Loading alone makes the banner visible; Show has not been called yet.
  EXPECT_TRUE(banner->IsVisible());
  banner->Hide();
  EXPECT_FALSE(banner->IsVisible());
  // Shown again first, so that the invisibility checked next comes from Destroy and not from the
  // earlier Hide.
  banner->Show();
  banner->Destroy();
  EXPECT_FALSE(banner->IsVisible());
  EXPECT_EQ(sdk::MobileAds::Calls(), (std::vector<std::string>{"LoadBanner banner", "HideBanner banner",
                                                               "ShowBanner banner", "DestroyBanner banner"}));

  auto failing = std::make_shared<sdk::BannerView>("no-banner", 150);
  // Scripting after the banner is constructed is early enough, as long as it comes before LoadAd.
  sdk::MobileAds::Script("no-banner", With([](sdk::AdScript& s) {
                           s.fillAfter = 0.1;
                           s.noFillCode = 3;
                         }));
  std::optional<int> code;
  failing->events.loadFailed = [&](const sdk::AdError& error) { code = error.code; };
  failing->LoadAd();
  RunFor(0.2f);
  EXPECT_EQ(code, 3);
}

}  // namespace sdktest
