// GameScene: the application root with the tiles game as its game controller, and the interface the game drives: a
// home screen and a play screen with its game UI, the popups the game shows, the dialog host with the ad-break and
// message dialogs, an event system, an ad network whose interstitial tests make ready, a level list and tuning.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "animation/base/ObservableView.h"
#include "economy/shop/PopupPack.h"
#include "economy/shop/PopupShop.h"
#include "game/framework/BaseGameUI.h"
#include "tests/game/framework/TileGame.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"
#include "tests/support/services/ScriptedAds.h"
#include "ui/dialogs/DialogAdBreak.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogMessage.h"
#include "ui/popups/PopupGameOver.h"
#include "ui/popups/PopupPause.h"
#include "ui/popups/PopupRateUs.h"
#include "ui/popups/PopupWin.h"
#include "ui/screens/PlayScreen.h"

namespace engine::ui {
class EventSystem;
}

namespace gametest {

using testkit::ScriptedAds;

/// A finish view whose routine lasts `frames` frames.
class FrameFinish : public tovan::ObservableView {
 public:
  TOVAN_TYPE(FrameFinish, tovan::ObservableView)

  int frames = 3;
  std::vector<std::vector<int>> runs;

  engine::Routine Ie(std::vector<int> values) override;
};

/// Levels of `count` entries, entry i with id i and i + 1 tiles.
std::vector<tiles::TileLevel> MakeLevels(int count);

class GameFixture : public testkit::EngineFixture {
 public:
  using EngineFixture::log;

 protected:
  void SetUp() override;

  /// Builds the scene; `configure` sets fields before Awake.
  void Build(const std::function<void(testkit::RootScene&)>& configure = {});
  /// Frames until the kernel has loaded and the analytics service has started.
  void Load();
  /// A simulated relaunch over the same data folder, the game's enums registered again.
  void RelaunchGame();
  /// Play, and frames past the start delay so the board is built.
  void PlayAndBuild();
  /// Build (input 0.1 s after the start, then `configure`) and Load, with the tutorial already done, so a game
  /// starts straight on its board.
  void LoadWithoutTutorial(const std::function<void(testkit::RootScene&)>& configure = {});

 public:
  tiles::TileGame& game() { return *_game; }
  tovan::RootView& root() { return *scene->root; }

  std::unique_ptr<testkit::RootScene> scene;
  std::unique_ptr<tiles::TileLevelDatabase> levels = std::make_unique<tiles::TileLevelDatabase>();
  std::unique_ptr<tiles::TileTuning> tuning = std::make_unique<tiles::TileTuning>();
  tovan::PopupManager* popups = nullptr;
  tovan::DialogController* dialogs = nullptr;
  tovan::DialogAdBreak* adBreak = nullptr;
  tovan::DialogMessage* message = nullptr;
  tovan::PlayScreen* playScreen = nullptr;
  tovan::BaseScreen* homeScreen = nullptr;
  tovan::GameUIGeneric* gameUi = nullptr;
  ScriptedAds* adsNetwork = nullptr;
  engine::ui::EventSystem* events = nullptr;
  tovan::PopupWin* popupWin = nullptr;
  tovan::PopupGameOver* popupGameOver = nullptr;
  tovan::PopupPause* popupPause = nullptr;
  tovan::PopupRateUs* popupRateUs = nullptr;
  tovan::PopupShop* popupShop = nullptr;
  tovan::PopupPack* popupPack = nullptr;
  /// Remote-configuration defaults by string key, installed before Awake.
  std::vector<std::pair<std::string, int>> remoteDefaults;

 private:
  tiles::TileGame* _game = nullptr;
};

}  // namespace gametest
