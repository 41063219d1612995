// LaunchedScene: runs the game's scene as the headless host does (540x960 unless asked otherwise, 1/60 s frames)
// over a temporary data folder, with the lookups the scene tests share.
#pragma once

#include <functional>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "app/host/Launch.h"
#include "app/scene/GameScene.h"
#include "game/puzzle/GameController.h"
#include "kernel/core/RootView.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/ui/Button.h"
#include "tests/app/host/TemporaryFolder.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWin.h"
#include "ui/screens/ScreenRoot.h"

namespace Mobrix::scenetest {

class LaunchedScene : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  /// A fresh run of the scene `build` makes, over the same data folder as any run before it.
  void Launch(int seed, std::function<void(engine::Scene&)> build, engine::Vector2Int screen = {540, 960}) {
    _launch.reset();
    tovan::host::HostOptions options;
    options.headless = true;
    options.seed = seed;
    options.dataFolder = _folder / "data";
    _launch = std::make_unique<tovan::host::Launch>(
        options, tovan::host::StartScene{GameScene::kName, std::move(build)}, screen, _messages);
  }
  void TearDown() override { _launch.reset(); }

  /// Frames until `done` holds, at most `seconds` of game time; whether it held.
  template <class Done>
  bool RunUntil(Done done, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
      _launch->Step(kFrame);
      if (done()) return true;
    }
    return false;
  }

  /// Plays level `index` and wins it: true once the win popup shows.
  bool WinLevel(int index) {
    GameController& game = Controller();
    game.StartLevel(index);
    if (!RunUntil([&] { return game.GameState() == GameState::Playing; }, 5.0f)) return false;
    // Past the popup manager's guard against showing one popup twice within a second.
    RunUntil([] { return false; }, 1.1f);
    tovan::SubjectController::OnNext(tovan::GameActionEvent::ForceGameWin);
    return RunUntil([] { return dynamic_cast<tovan::PopupWin*>(Screens().popupManager->GetCurrentPopup()); }, 8.0f);
  }

  static tovan::ScreenRoot& Screens() { return *tovan::RootView::rootView()->screenRoot; }
  static GameController& Controller() {
    return *dynamic_cast<GameController*>(tovan::RootView::rootView()->gameController.Get());
  }
  static bool OnHome() {
    return tovan::RootView::rootView() && Screens().CurrentScreen() &&
           Screens().CurrentScreen() == Screens().startScreen.Get();
  }
  static tovan::BasePopup* Current() { return Screens().popupManager->GetCurrentPopup(); }
  /// Closes the popup shown by its close button: whether it went.
  bool CloseCurrent() {
    tovan::BasePopup* popup = Current();
    return popup && popup->close->Click() && RunUntil([] { return !Current(); }, 3.0f);
  }
  /// Closes what the screen offered (a popup shown within a second), then waits out the popup manager's guard against
  /// showing popups within a second of each other.
  bool CloseWhatShows() {
    RunUntil([] { return Current() != nullptr; }, 1.0f);
    if (Current() && !CloseCurrent()) return false;
    return !RunUntil([] { return false; }, 1.1f);
  }
  /// Home, as the quit buttons go, with what the home screen offers there (the no-ads pack at its levels) closed.
  bool GoHome() {
    Screens().ShowScreen(tovan::ScreenEnum::Home, false);
    Controller().Clear();
    Controller().QuitGameHandler();
    return RunUntil([] { return OnHome(); }, 3.0f) && CloseWhatShows();
  }

  tovan::host::testing::TemporaryFolder _folder;
  std::ostringstream _messages;
  std::unique_ptr<tovan::host::Launch> _launch;
};

}  // namespace Mobrix::scenetest
