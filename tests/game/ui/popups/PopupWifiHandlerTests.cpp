// The connection watcher: its thresholds (tutorial over, enough plays, a change of state), never over another
// dialog, the reconnection check from the second tick on, and showing again after anyone took the dialog away.
#include <gtest/gtest.h>

#include "kernel/data/ReactivePlayerData.h"
#include "kernel/remote/RemoteConfigHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogWifi.h"
#include "ui/popups/PopupWifiHandler.h"

namespace wifitest {

// Adds nothing to the base dialog. It gives the controller a current dialog that is not the
// connection dialog.
class OtherDialog : public tovan::BaseDialog {
 public:
  TOVAN_TYPE(OtherDialog, tovan::BaseDialog)
};

class ConnectionWatcher : public testkit::EngineFixture {
 protected:
  // The player data is written only after the Step that makes the kernel ready, and the network
  // goes offline last. Each test therefore starts with the conditions just met (tutorialStep -1,
  // playTimes equal to the threshold) and breaks one of them at a time.
  void SetUp() override {
    EngineFixture::SetUp();
    scene = testkit::RootScene::Build([this](testkit::RootScene& s) {
      events = engine::GameObject::Create("Events")->AddComponent<engine::ui::EventSystem>();
      engine::ui::RectTransform* hostRect = engine::ui::RectTransform::Create("Dialogs", s.screenRoot->transform());
      engine::ui::RectTransform* container = engine::ui::RectTransform::Create("Container", hostRect);
      wifi = engine::ui::RectTransform::Create("Wifi", container)->gameObject()->AddComponent<tovan::DialogWifi>();
      other = engine::ui::RectTransform::Create("Other", container)->gameObject()->AddComponent<OtherDialog>();
      host = hostRect->gameObject()->AddComponent<tovan::DialogController>();
      host->dialogContainer = container;
      s.screenRoot->eventSystem = events;
      s.screenRoot->dialogController = host;
      watcher = engine::GameObject::Create("Watcher")->AddComponent<tovan::PopupWifiHandler>();
    });
    Step();
    ASSERT_TRUE(tovan::Kernel::IsReady());
    auto& player = tovan::BaseFrameworkView::PlayerData();
    player.tutorialStep = -1;
    player.playTimes = Threshold();
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  }
  // Reachability is set through a static call rather than on the scene, so it is put back by hand
  // and the offline state is not left behind for the next test.
  void TearDown() override {
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EngineFixture::TearDown();
  }
  static int Threshold() {
    return static_cast<int>(tovan::RemoteConfigHelper::GetValueInt(tovan::RemoteConfigKey::internet_connection_level));
  }
  // Reads the whole parent chain, so the dialog also counts as not shown when the container or the
  // host above it is inactive.
  bool Shown() const { return wifi->gameObject()->activeInHierarchy(); }

  std::unique_ptr<testkit::RootScene> scene;
  engine::ui::EventSystem* events = nullptr;
  tovan::DialogController* host = nullptr;
  tovan::DialogWifi* wifi = nullptr;
  OtherDialog* other = nullptr;
  tovan::PopupWifiHandler* watcher = nullptr;
};

TEST_F(ConnectionWatcher, NothingHappensDuringTheTutorialOrBelowThePlayCount) {
  auto& player = tovan::BaseFrameworkView::PlayerData();
  player.tutorialStep = 2;
  // The check is called directly instead of waiting for the watcher's own timing. The play count
  // already suffices here, so the tutorial step alone holds the dialog back.
  watcher->LogCustomInt(1);
  EXPECT_FALSE(Shown());
  player.tutorialStep = -1;
  player.playTimes = Threshold() - 1;
  watcher->LogCustomInt(1);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(watcher->Last(), 0);

  player.playTimes = Threshold();
  other->Show();
  watcher->LogCustomInt(1);
  EXPECT_EQ(host->CurrentDialog(), other) << "never over another dialog";
  EXPECT_EQ(watcher->Last(), 0);
}

TEST_F(ConnectionWatcher, OfflineShowsTheDialogAndTheConnectionBackClosesItFromTheSecondTick) {
  watcher->LogCustomInt(1);
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(events->enabled()) << "no input while offline";
  EXPECT_EQ(watcher->Last(), 1);
  watcher->LogCustomInt(1);
  EXPECT_EQ(host->CurrentDialog(), wifi) << "the same state acts once";

  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  // The run lengths fit ticks one second apart: 1.05 s takes in the first tick only, and the next
  // 1.0 s reaches 2.05 s, past the second, which is the first to look at the network.
  RunFor(1.05f);
  EXPECT_TRUE(Shown()) << "the first tick does not check";
  RunFor(1.0f);
  RunFrames(2);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(watcher->Last(), 0);
}

TEST_F(ConnectionWatcher, ADialogTakenAwayByAnyoneIsShownAgainAtTheNextOfflineCheck) {
  watcher->LogCustomInt(1);
  ASSERT_TRUE(Shown());
  // The controller closes the dialog, not the watcher, and the network stays offline. Last has to
  // fall back to 0 by itself, otherwise the next LogCustomInt(1) would be the same state again and
  // show nothing.
  host->CloseAll();
  RunFrames(2);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(watcher->Last(), 0);
  watcher->LogCustomInt(1);
  EXPECT_TRUE(Shown());
}

}  // namespace wifitest
