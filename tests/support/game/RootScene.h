// RootScene: the application root with the parts it wires together, built as a scene file would: the analytics,
// attribution, purchase and ads services below the root, a game controller, screen root with its popup manager,
// audio manager (with its music and one-shot sources) and pool manager, and the game settings and shop catalogue
// registered as databases.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "animation/pools/PoolManager.h"
#include "economy/purchases/TovanPurchaser.h"
#include "game/framework/BaseGameController.h"
#include "kernel/audio/AudioManager.h"
#include "kernel/core/RootView.h"
#include "kernel/settings/GameSetting.h"
#include "kernel/shop/ShopDatabase.h"
#include "platform/engine/audio/AudioSource.h"
#include "services/ads/AdsManager.h"
#include "tests/support/services/KernelScene.h"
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
  // The session hooks a game defines; the root's tests play no game.
  tovan::BaseCurrentGameSetting* BaseCurrentGameSetting() override { return nullptr; }
  std::vector<tovan::BuiltInEnumType> initLogTypes() const override { return {}; }
  std::string NameSpace() const override { return "testkit"; }
  void RegisterCurrentGame() override {}
  void SaveTemp() override {}
  void LoadTemp() override {}
  void ClearMovesThenRestartGame() override {}
  void StartPlayerDataLevel() override {}
  void StartLevelDirty(const std::any&) override {}
  bool IsNotOnAnyAction() override { return true; }
  void FreeAction() override {}
  void OnInputUpdate() override {}
  void Undo() override {}
  void UpdateActionTime() override {}
  bool IsBoardWin() override { return false; }
  bool IsBoardLose() override { return false; }
  void SaveLevel() override {}
  void SaveCurrentGameSave() override {}
  bool LoadGameSave() override { return false; }
  void DeleteGameSave() override {}
  void UpdateGameSaveDisplay() override {}
  std::vector<int> GetGameSaveDisplayPropertyRemap() override { return {}; }
  void AddSave() override {}
  void ClearMoves() override {}
  bool GetCustomCondition(int) override { return false; }
  tovan::Product GetCustomProduct(const tovan::Product& product) override { return product; }
  void ProductGameActionEventHandler(const tovan::ProductAction&) override {}
  void HandlerButton(int, int) override {}
  /// Game commands are recorded, not played: the root's tests run no game session.
  std::vector<tovan::GameActionEvent> actions;
  void GameActionEventHandler(tovan::GameActionEvent action) override { actions.push_back(action); }
  /// Told of every filled shop stock counter.
  std::function<void(const tovan::ShopPrice&)> onShopStockFilled;
  void OnShopStockFilled(const tovan::ShopPrice& price) override {
    if (onShopStockFilled) onShopStockFilled(price);
  }
  /// The shop items handed over for use.
  std::vector<int> usedShopItems;
  void StartUseShopItem(const tovan::ShopItem& item) override {
    usedShopItems.push_back(item.Key());
    BaseGameController::StartUseShopItem(item);
  }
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
  /// The test controller; none in a scene built with another controller type.
  TestGameController* controller = nullptr;
  /// The scene's game controller, whatever its type.
  tovan::BaseGameController* gameController = nullptr;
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
  /// The same scene with a game controller of type C in place of the test controller, and ads manager A.
  template <class C, class A = tovan::AdsManager>
  static std::unique_ptr<RootScene> BuildWith(const std::function<void(RootScene&)>& configure = {}) {
    return BuildOn([](engine::GameObject* object) -> tovan::BaseGameController* { return object->AddComponent<C>(); },
                   [](KernelScene& k) -> tovan::AdsManager* { return k.AddService<A>("Ads"); }, configure);
  }

 private:
  static std::unique_ptr<RootScene> BuildOn(
      const std::function<tovan::BaseGameController*(engine::GameObject*)>& addController,
      const std::function<tovan::AdsManager*(KernelScene&)>& addAds, const std::function<void(RootScene&)>& configure);
};

}  // namespace testkit
