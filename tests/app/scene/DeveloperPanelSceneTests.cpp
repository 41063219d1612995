// The developer tools of the running game (developer builds): five taps on the hidden corner target reveal the
// service test panel, whose coin counter is fed by a rewarded video and a store purchase on the simulated SDKs,
// and whose SDK test buttons reach the ad network, the screen and analytics.
#if defined(TOVAN_DEVELOPER_BUILD)

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/scene/DeveloperPanel.h"
#include "devtools/BuiltInButtonTestSdk.h"
#include "devtools/ClickStreamShowButton.h"
#include "devtools/ServicesTestPanel.h"
#include "kernel/core/Kernel.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/MobileAds.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/analytics/FireBaseController.h"
#include "services/purchases/BasePurchaser.h"
#include "tests/app/scene/LaunchedScene.h"
#include "tests/support/LogCapture.h"

namespace Mobrix {
namespace {

// Each helper looks its object up again at every call, so nothing is held between frames. A test
// launches the home scene first: Panel() and Coins() follow the tap target without a null check.
class DeveloperPanelScene : public scenetest::LaunchedScene {
 protected:
  // Null both when no active object has the name and when the object carries no Button.
  static engine::ui::Button* ButtonNamed(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object ? object->GetComponent<engine::ui::Button>() : nullptr;
  }
  /// Found through the tap target: a search by name finds active objects only.
  static engine::GameObject* Panel() {
    return engine::GameObject::Find(DeveloperPanel::kTapTarget)
        ->GetComponent<tovan::ClickStreamShowButton>()
        ->shows.at(0)
        .Get();
  }
  // Reads the text on display, not the stored balance; the two part ways once the prefs are
  // deleted.
  static std::string Coins() { return Panel()->GetComponent<tovan::ServicesTestPanel>()->textCoin->text(); }
  void LaunchHome() {
    Launch(4, GameScene::Build);
    // A failed ASSERT_ returns without a value, so this helper and OpenPanel have to be void.
    ASSERT_TRUE(RunUntil([] { return OnHome(); }, 10.0f)) << _messages.str();
  }
  /// Taps the corner target five times 1.5 s apart, then waits out the 2 s pause.
  void OpenPanel() {
    engine::ui::Button* target = ButtonNamed(DeveloperPanel::kTapTarget);
    ASSERT_NE(target, nullptr);
    for (int tap = 0; tap < 5; ++tap) {
      // A predicate that stays false turns RunUntil into a plain wait. With none before the first
      // tap, the four waits put about 6 s between the first tap and the fifth.
      if (tap > 0) RunUntil([] { return false; }, 1.5f);
      ASSERT_TRUE(target->Click());
    }
    // The 2.5 s limit leaves half a second beyond the pause.
    ASSERT_TRUE(RunUntil([] { return Panel()->activeInHierarchy(); }, 2.5f));
    RunUntil([] { return false; }, 0.1f);  // the panel starts on its first frame
  }

  // Collects from the fixture's construction on, so without a Clear() a count also covers the
  // launch.
  testkit::LogCapture seen;
};

// One running total links the steps: 0 at opening, 100 after the video, still 100 after item 2,
// 200 after item 1.
TEST_F(DeveloperPanelScene, FiveTapsOpenThePanelWhoseCoinsComeFromAVideoAndAPurchase) {
  LaunchHome();
  EXPECT_FALSE(Panel()->activeInHierarchy()) << "hidden until the taps";
  OpenPanel();
  EXPECT_EQ(seen.Count("DoubleClick Detected! Count:5"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("logEnabled", 0), 1) << "the console log is on from the next launch";
  EXPECT_EQ(Coins(), "0");

  engine::ui::Button* watch = ButtonNamed("WatchAdsButton");
  ASSERT_TRUE(RunUntil([&] { return watch->interactable(); }, 5.0f)) << "the simulated network loads a video";
  ASSERT_TRUE(watch->Click());
  // The lambda that joins the log runs only when the assertion fails.
  ASSERT_TRUE(RunUntil([] { return Coins() == "100"; }, 10.0f)) << [&] {
    std::string all;
    for (const std::string& m : seen.Messages()) all += m + "\n";
    return all;
  }();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("coin", 0), 100);

  auto& store = tovan::Kernel::Resolve<tovan::BasePurchaser>();
  store.Buy(2, {});
  // There is no event to await for a purchase that pays nothing, so a fixed time passes. This
  // check comes before item 1 is bought, or a late payment for item 2 could pass for that of item
  // 1.
  RunUntil([] { return false; }, 3.0f);
  EXPECT_EQ(Coins(), "100") << "only shop item 1 pays test coins";
  store.Buy(1, {});
  ASSERT_TRUE(RunUntil([] { return Coins() == "200"; }, 10.0f)) << _messages.str();

  ASSERT_TRUE(ButtonNamed("DeleteAllPrefsButton")->Click());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("coin"));
  EXPECT_EQ(Coins(), "200") << "the display keeps its text until the next change";
}

TEST_F(DeveloperPanelScene, TheSdkTestButtonsReachTheNetworkTheScreenAndAnalytics) {
  LaunchHome();
  ASSERT_TRUE(RunUntil([] { return tovan::FireBaseController::FireBaseRemoteReady(); }, 5.0f));
  OpenPanel();
  ASSERT_TRUE(ButtonNamed("SdkTab")->Click());
  RunUntil([] { return false; }, 0.1f);
  const auto& pages = Panel()->GetComponent<tovan::ServicesTestPanel>()->showObjects;
  // Fatal, because the next lines index both pages.
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_FALSE(pages[0]->activeSelf());
  EXPECT_TRUE(pages[1]->activeSelf());
  // Clearing first limits each count to one press and the half second after it; read the log
  // before pressing again.
  auto press = [&](const char* name) {
    seen.Clear();
    ASSERT_TRUE(ButtonNamed(name)->Click()) << name;
    RunUntil([] { return false; }, 0.5f);
  };

  press("ShowAdsIds");
  EXPECT_EQ(seen.Count("Ads:Vorel AdmobId :VideoId:warded"), 1) << "the last six characters of each unit";
  press("ShowStatistics");
  // The expected text is built from the engine's own values, so the check holds for any simulated
  // screen.
  EXPECT_EQ(seen.Count("Service:Vorel refreshRate:" + std::to_string(engine::Screen::refreshRate())), 1);
  EXPECT_EQ(seen.Count("Service:Vorel screenHeight:" + std::to_string(engine::Screen::height())), 1);
  press("AdmobInspector");
  const std::vector<std::string> calls = sdk::MobileAds::Calls();
  // The call list is separate from the captured log, which is all that press clears, so the count
  // covers earlier steps too.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "OpenAdInspector"), 1);
  press("LogStartLevel1000");
  auto starts = sdk::Analytics::EventsNamed("level_start");
  ASSERT_FALSE(starts.empty());
  // The last event is taken because earlier ones may exist. The level is sent as text: std::get
  // would throw for another type.
  EXPECT_EQ(std::get<std::string>(starts.back().parameters.at(0).value), "1000");
  press("Vibrate");
  EXPECT_TRUE(seen.Problems().empty());
  const auto loadsBefore = sdk::MobileAds::Calls().size();
  press("FillTestAds");
  EXPECT_GT(sdk::MobileAds::Calls().size(), loadsBefore) << "the loaded ads are cleared and asked for again";
  press("ShowInters");
  EXPECT_TRUE(seen.Problems().empty());

  // Changes the button in place, so this stays behind the ordinary Vibrate press, which showed
  // that the unaltered button logs no problem.
  engine::GameObject::Find("Vibrate")->GetComponent<tovan::BuiltInButtonTestSdk>()->Enum =
      static_cast<tovan::BuiltInFunctionTestSdk>(1);
  press("Vibrate");
  EXPECT_EQ(seen.Count(engine::LogType::Exception), 1) << "a function outside the family is an out-of-range error";
}

}  // namespace
}  // namespace Mobrix

#endif
