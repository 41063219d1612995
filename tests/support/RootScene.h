// RootScene: the application root with the parts it wires together, built as a scene file would: the analytics,
// attribution, purchase and ads services below the root, a game controller, screen root with its popup manager,
// audio manager (with its music and one-shot sources) and pool manager, and the game settings and shop catalogue
// registered as databases.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/pools/PoolManager.h"
#include "economy/model/GameSetting.h"
#include "economy/model/ShopDatabase.h"
#include "game/framework/BaseGameController.h"
#include "kernel/audio/AudioManager.h"
#include "kernel/core/RootView.h"
#include "platform/engine/audio/AudioSource.h"
#include "services/ads/AdsManager.h"
#include "services/purchases/BasePurchaser.h"
#include "tests/support/KernelScene.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace testkit {

/// A game controller that records what the root asks of it.
class TestGameController : public tovan::BaseGameController {
 public:
  TOVAN_TYPE(TestGameController, tovan::BaseGameController)

  int level = 0;
  int registers = 0;
  int kernelLoads = 0;
  std::vector<bool> remoteFetches;
  int userPropertyUpdates = 0;
  std::vector<int> playedSounds;

  int Level() const override { return level; }
  void OnRemoteConfigFetched(bool complete) override { remoteFetches.push_back(complete); }
  void UpdateUserProperty() override { ++userPropertyUpdates; }
  void OnPlaySound(int sound) override {
    playedSounds.push_back(sound);
    BaseGameController::OnPlaySound(sound);
  }

 protected:
  void Register() override {
    ++registers;
    BaseGameController::Register();
  }
  void OnKernelLoaded() override {
    ++kernelLoads;
    BaseGameController::OnKernelLoaded();
  }
};

struct RootScene {
  KernelScene kernel;
  tovan::RootView* root = nullptr;
  TestGameController* controller = nullptr;
  tovan::ScreenRoot* screenRoot = nullptr;
  tovan::PopupManager* popupManager = nullptr;
  tovan::AudioManager* audio = nullptr;
  engine::AudioSource* musicSource = nullptr;
  engine::AudioSource* oneShotSource = nullptr;
  tovan::PoolManager* pools = nullptr;
  tovan::BasePurchaser* purchaser = nullptr;
  tovan::AdsManager* ads = nullptr;
  /// Owned here, as a loaded asset is; registered in the root's databases.
  std::unique_ptr<tovan::GameSetting> setting;
  std::unique_ptr<tovan::ShopDatabase> shop;

  /// Builds the scene; `configure` sets fields (of the root, the audio manager, the settings) before Awake runs.
  static std::unique_ptr<RootScene> Build(const std::function<void(RootScene&)>& configure = {});
};

}  // namespace testkit
