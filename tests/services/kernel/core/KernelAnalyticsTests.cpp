// The kernel's analytics helpers: event names, parameter order and typing, and the attribution copies.
#include <gtest/gtest.h>

#include "kernel/core/Kernel.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "services/ads/AdsManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/KernelScene.h"

namespace kerneltest {

using sdk::Parameter;
using tovan::Kernel;
using tovan::LogParameter;
using tovan::ParameterEnum;

// Answers a fixed 7 and "classic" whenever it is asked, so a level or mode found in a logged event
// can be traced back to this object.
class Level7 : public engine::Behaviour, public tovan::ILogParameterValueRetriever {
 public:
  TOVAN_TYPE(Level7, engine::Behaviour)
  int Level() const override { return 7; }
  std::string Mode() const override { return "classic"; }
};

class KernelAnalytics : public testkit::EngineFixture {
 protected:
  // Puts the retriever and the ads service into the scene, lets start-up finish, and only then
  // records how long both event logs are. The tests read what comes after those marks.
  void SetUp() override {
    EngineFixture::SetUp();
    scene = testkit::KernelScene::Build([this](testkit::KernelScene& s) {
      auto* game = engine::GameObject::Create("Game", s.root->transform());
      game->AddComponent<Level7>();
      // The kernel is given the game object, not the component; it finds the retriever among the
      // object's components.
      s.kernel->parameterValueRetriever = game;
      ads = s.AddService<tovan::AdsManager>("Ads");
    });
    RunFor(1.2f);  // registered, and the analytics SDK check has passed
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to read events
    // from an analytics service that is not available.
    ASSERT_TRUE(tovan::FireBaseController::DependencyStatusAvailable());
    // Taken last, so that events logged during start-up fall before the mark and the tests can
    // expect exact counts.
    baseline = sdk::Analytics::Events().size();
    attributionBaseline = sdk::Attribution::Events().size();
  }

  // Returns what was logged since the mark. The log is held in one local so that both iterators
  // come from the same container.
  std::vector<sdk::LoggedEvent> NewEvents() const {
    auto all = sdk::Analytics::Events();
    return {all.begin() + static_cast<std::ptrdiff_t>(baseline), all.end()};
  }
  // The attribution log has its own mark because the two logs grow by different amounts: one
  // interstitial adds one analytics event but two attribution events.
  std::vector<sdk::AttributionEvent> NewAttribution() const {
    auto all = sdk::Attribution::Events();
    return {all.begin() + static_cast<std::ptrdiff_t>(attributionBaseline), all.end()};
  }

  testkit::KernelScene scene;
  tovan::AdsManager* ads = nullptr;
  std::size_t baseline = 0;
  std::size_t attributionBaseline = 0;
};

// One call yields one analytics event and two attribution events: af_ad_view with all the values,
// then the event's own name with none.
TEST_F(KernelAnalytics, AnInterstitialIsLoggedToBothServicesWithPlacementLevelAndMode) {
  std::vector<LogParameter> given{LogParameter("ad_unit", "inter_1")};
  Kernel::LogInterstitial("next_level", given);

  auto events = NewEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "show_interstitial");
  // Vectors compare in order, so this also fixes the sequence: the caller's parameters first, then
  // placement, level and mode. The level keeps its integer type here.
  EXPECT_EQ(events[0].parameters,
            (std::vector{Parameter::Text("ad_unit", "inter_1"), Parameter::Text("placement", "next_level"),
                         Parameter::Integer("level", 7), Parameter::Text("mode", "classic")}));
  auto attribution = NewAttribution();
  ASSERT_EQ(attribution.size(), 2u);
  EXPECT_EQ(attribution[0].name, "af_ad_view");
  // Attribution values are text, so level 7 becomes "7". The added af_adrev_ad_type carries the
  // name of the analytics event.
  EXPECT_EQ(attribution[0].values, (sdk::TextMap{{"ad_unit", "inter_1"},
                                                 {"placement", "next_level"},
                                                 {"level", "7"},
                                                 {"mode", "classic"},
                                                 {"af_adrev_ad_type", "show_interstitial"}}));
  EXPECT_EQ(attribution[1].name, "show_interstitial");
  EXPECT_TRUE(attribution[1].values.empty());
}

TEST_F(KernelAnalytics, AKeyGivenTwiceToTheAttributionServiceKeepsItsLastValueWithAWarning) {
  // The helper appends its own placement after the caller's, so the list holds that key twice and
  // "next_level" comes last.
  std::vector<LogParameter> given{LogParameter(ParameterEnum::placement, "from_caller")};
  Kernel::LogInterstitial("next_level", given);
  auto attribution = NewAttribution();
  ASSERT_FALSE(attribution.empty());
  EXPECT_EQ(*attribution[0].values.Find("placement"), "next_level");
  // Five entries go in (two placements, level, mode and af_adrev_ad_type), and the shared key
  // folds them into four.
  EXPECT_EQ(attribution[0].values.size(), 4u);
  EXPECT_EQ(log().Count("LogAppFlyer has the parameter placement twice; its last value is sent"), 1);
}

TEST_F(KernelAnalytics, VideosAndTutorialsUseTheirNames) {
  Kernel::LogStartVideo("shop");
  Kernel::LogShowVideo("daily");
  // A step of -1 gives the bare name, while step 2 below is appended as "_2".
  Kernel::LogStartTutorial(-1);
  Kernel::LogStartTutorial(2);
  Kernel::LogFinishTutorial(3);

  std::vector<std::string> names;
  for (const auto& event : NewEvents()) names.push_back(event.name);
  // Starting and showing a video share one analytics name, so the first two entries are equal and
  // only their placements differ.
  EXPECT_EQ(names, (std::vector<std::string>{"show_video", "show_video", "start_tutorial", "start_tutorial_2",
                                             "finish_tutorial_3"}));
  EXPECT_EQ(NewEvents()[0].parameters, (std::vector{Parameter::Text("placement", "shop")}));
  auto attribution = NewAttribution();
  // Five calls give four attribution events: the started video ("shop") is copied there, the shown
  // one ("daily") is not, and the tutorial events follow directly.
  ASSERT_EQ(attribution.size(), 4u);
  EXPECT_EQ(attribution[0].name, "show_video");
  // For videos the ad type is "video", not the event name as it is for an interstitial.
  EXPECT_EQ(attribution[0].values, (sdk::TextMap{{"placement", "shop"}, {"af_adrev_ad_type", "video"}}));
  EXPECT_EQ(attribution[1].name, "start_tutorial");
  EXPECT_EQ(attribution[2].name, "start_tutorial_2");
  EXPECT_EQ(attribution[3].name, "finish_tutorial_3");
  EXPECT_EQ(log().Count("Vorel :CheckShowBanner"), 0) << "a tutorial step does not touch the banner";
}

TEST_F(KernelAnalytics, TheEndOfTheTutorialLiftsTheBannerBan) {
  // The ban has to be set first; otherwise the check that it is gone would pass without the call
  // doing anything.
  tovan::AdsManager::SetNotShowBanner(true);
  Kernel::LogFinishTutorial(-1);
  EXPECT_EQ(NewEvents().back().name, "finish_tutorial");
  EXPECT_EQ(NewAttribution().back().name, "finish_tutorial");
  EXPECT_FALSE(tovan::AdsManager::NotShowBanner());
  // Finishing the tutorial also runs the banner check once, unlike the calls in the test above,
  // which pass a step other than -1 or only start a tutorial.
  EXPECT_EQ(log().Count("Vorel :CheckShowBanner :NoAds=False"), 1);
  EXPECT_EQ(log().Count("LogFinishTutorial"), 1);
}

TEST_F(KernelAnalytics, NamedEventsTakeTheirEnumNames) {
  Kernel::LogFirebase(tovan::EventNameEnum::click_shop);
  // The same list goes to both services below, which shows the two typings side by side: the value
  // 3 stays an integer for analytics and becomes "3" for attribution.
  std::vector<LogParameter> parameters{LogParameter(ParameterEnum::name, "gold"),
                                       LogParameter(ParameterEnum::value, 3)};
  Kernel::LogFirebase(tovan::EventNameEnum::buy_iap, parameters);
  Kernel::LogAppFlyer(tovan::EventNameEnumForAf::video_rewarded, parameters);
  Kernel::LogAppFlyer(tovan::EventNameEnumForAf::show_video);

  auto events = NewEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "click_shop");
  // The overload without a list sends no parameters; the level and mode that the interstitial
  // helper adds do not appear here.
  EXPECT_TRUE(events[0].parameters.empty());
  EXPECT_EQ(events[1].parameters, (std::vector{Parameter::Text("name", "gold"), Parameter::Integer("value", 3)}));
  auto attribution = NewAttribution();
  ASSERT_EQ(attribution.size(), 2u);
  EXPECT_EQ(attribution[0].values, (sdk::TextMap{{"name", "gold"}, {"value", "3"}}));
  EXPECT_EQ(attribution[1].name, "show_video");
}

TEST_F(KernelAnalytics, AnEventValueThatIsNoMemberIsSentByItsNumber) {
  // Keys follow the same rule as event names: 77 has no enumerator, so the key is sent as "77".
  const std::vector<LogParameter> parameters{LogParameter(static_cast<ParameterEnum>(77), 1)};
  Kernel::LogFirebase(static_cast<tovan::EventNameEnum>(99), parameters);
  Kernel::LogAppFlyer(static_cast<tovan::EventNameEnumForAf>(98), parameters);
  // Covers the overload without parameters, which must turn the number into a name in the same
  // way.
  Kernel::LogAppFlyer(static_cast<tovan::EventNameEnumForAf>(97));

  auto events = NewEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "99");
  EXPECT_EQ(events[0].parameters, (std::vector{Parameter::Integer("77", 1)}));
  auto attribution = NewAttribution();
  ASSERT_EQ(attribution.size(), 2u);
  EXPECT_EQ(attribution[0].name, "98");
  EXPECT_EQ(attribution[0].values, (sdk::TextMap{{"77", "1"}}));
  EXPECT_EQ(attribution[1].name, "97");
}

}  // namespace kerneltest
