// GameScene: the assembly, in the order a scene file lists its objects: the root and its services first, so that
// every view made after it finds the kernel.
#include "app/scene/GameScene.h"

#include <string>
#include <utility>

#include "app/scene/BoardScene.h"
#include "binding/buttons/BuiltInButton.h"
#include "common/effects/EffectView.h"
#include "common/pools/PoolManager.h"
#include "game/puzzle/EffectEnum.h"
#include "game/puzzle/GameController.h"
#include "kernel/audio/AudioManager.h"
#include "kernel/core/RootView.h"
#include "kernel/remote/RemoteConfigController.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonRecord.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AppFlyerController.h"
#include "services/analytics/FireBaseController.h"
#include "services/purchases/BasePurchaser.h"
#include "ui/dialogs/DialogAdBreak.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogMessage.h"
#include "ui/popups/PopupContinue.h"
#include "ui/popups/PopupGameOver.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupMiniMode.h"
#include "ui/popups/PopupPause.h"
#include "ui/popups/PopupRateUs.h"
#include "ui/popups/PopupShowRewardInBox.h"
#include "ui/popups/PopupWin.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/HomeScreen.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/PlayScreen.h"
#include "ui/screens/ScreenRoot.h"

#ifndef TOVAN_ASSETS_DIR
#define TOVAN_ASSETS_DIR "assets"
#endif

namespace Mobrix::GameScene {
namespace {

/// Seconds from the board build to the first touch the board takes.
constexpr float kDelayStartInput = 0.3f;

template <class T>
T* AddView(const std::string& name, engine::Transform* parent = nullptr) {
  return engine::GameObject::Create(name, parent)->AddComponent<T>();
}

/// Popups and screens start hidden: their managers show them.
template <class T>
T* AddHidden(const std::string& name, engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->SetActive(false);
  return object->AddComponent<T>();
}

tovan::BuiltInButton* AddButton(const std::string& name, tovan::BuiltInFunction function, engine::Transform* parent) {
  auto* button = AddView<tovan::BuiltInButton>(name, parent);
  button->Enum = function;
  return button;
}

engine::Prefab EffectTemplate(const std::string& name) {
  return engine::Prefab(name, [](engine::GameObject& root) { root.AddComponent<tovan::EffectView>(); });
}

void AddServices(tovan::RootView& root) {
  engine::Transform* under = root.transform();
  auto* analytics = AddView<tovan::FireBaseController>("Analytics", under);
  analytics->remoteConfigController = AddView<tovan::RemoteConfigController>("RemoteConfig", analytics->transform());
  root.fireBase = analytics;
  AddView<tovan::AppFlyerController>("Attribution", under);
  AddView<tovan::BasePurchaser>("Purchaser", under);
  AddView<tovan::AdsManager>("Ads", under);
}

tovan::AudioManager* AddAudio() {
  auto* audio = AddView<tovan::AudioManager>("AudioManager");
  auto* music = AddView<engine::AudioSource>("Music", audio->transform());
  auto* sound = AddView<engine::AudioSource>("OneShot", audio->transform());
  music->playOnAwake = sound->playOnAwake = false;
  audio->audioSourceMusic = music;
  audio->oneShotAudioSourceSound = sound;
  return audio;
}

tovan::PoolManager* AddPools() {
  auto* pools = AddView<tovan::PoolManager>("PoolManager");
  for (const auto& [key, name] : {std::pair{EffectEnum::Collide, "collide"}, std::pair{EffectEnum::Emoji, "emoji"},
                                  std::pair{EffectEnum::Crash, "crash"}, std::pair{EffectEnum::AddCoinInScene, "coin"}})
    pools->effectDescriptors.push_back({static_cast<int>(key), EffectTemplate(name), 0});
  return pools;
}

tovan::ScreenRoot* AddInterface(engine::Camera* camera) {
  auto* screens = AddView<tovan::ScreenRoot>("ScreenRoot");
  engine::Transform* under = screens->transform();
  screens->playerCam = camera;

  // The loading screen waits for the kernel; the screen root then runs the game controller's start rule, which
  // shows the home screen.
  auto* loading = AddHidden<tovan::LoadingScreen>("LoadingScreen", under);
  screens->loadingScreen = loading;
  auto* home = AddHidden<tovan::HomeScreen>("HomeScreen", under);
  AddButton("PlayButton", tovan::BuiltInFunction::Play, home->transform());
  screens->startScreen = home;
  auto* play = AddHidden<tovan::PlayScreen>("PlayScreen", under);
  AddButton("PauseButton", tovan::BuiltInFunction::Pause, play->transform());
  screens->playScreen = play;
  screens->screens = {loading, home, play};

  auto* popups = AddView<tovan::PopupManager>("PopupManager", under);
  screens->popupManager = popups;
  engine::Transform* popupsUnder = popups->transform();
  // Two popup levels: the level-end popups on 0, what opens over them on 1.
  for (const char* name : {"PopupLevel0", "PopupLevel1"}) {
    tovan::PopupManagerLevel level;
    level.container = engine::GameObject::Create(name, popupsUnder)->transform();
    popups->levels.push_back(std::move(level));
  }
  auto* win = AddHidden<tovan::PopupWin>("PopupWin", popupsUnder);
  AddButton("NextButton", tovan::BuiltInFunction::NextGame, win->transform());
  auto* gameOver = AddHidden<tovan::PopupGameOver>("PopupGameOver", popupsUnder);
  AddButton("RetryButton", tovan::BuiltInFunction::Retry, gameOver->transform());
  auto* pause = AddHidden<tovan::PopupPause>("PopupPause", popupsUnder);
  AddButton("ResumeButton", tovan::BuiltInFunction::Resume, pause->transform());
  AddButton("QuitButton", tovan::BuiltInFunction::QuitGame, pause->transform());
  AddHidden<tovan::PopupContinue>("PopupContinue", popupsUnder);
  AddHidden<tovan::PopupContinue2>("PopupContinue2", popupsUnder);
  AddHidden<tovan::PopupWin_MiniMode>("PopupWin_MiniMode", popupsUnder);
  AddHidden<tovan::PopupGameOver_MiniMode>("PopupGameOver_MiniMode", popupsUnder);
  AddHidden<tovan::PopupShowRewardInBox>("PopupShowRewardInBox", popupsUnder);
  AddHidden<tovan::PopupRateUs>("PopupRateUs", popupsUnder);

  auto* dialogs = AddView<tovan::DialogController>("DialogController", under);
  dialogs->dialogContainer = dialogs->transform();
  AddHidden<tovan::DialogMessage>("DialogMessage", dialogs->transform());
  AddHidden<tovan::DialogAdBreak>("DialogAdBreak", dialogs->transform());
  screens->dialogController = dialogs;
  return screens;
}

GameController* AddGame(GameAssets& assets, const BoardScene::Objects& board, GameController* controller) {
  controller->cam = board.camera;
  controller->hitPlane = board.hitPlane;
  controller->currentGameSetting = assets.currentGameSetting.get();
  controller->levelDatabase = assets.levels.get();
  controller->boardSetting = BoardScene::DefaultBoardSetting();
  controller->layerInputSelect.Set(BoardScene::kVehicleLayer);
  controller->layerStop = BoardScene::LayerStop();
  controller->layerCheckBlock = BoardScene::LayerCheckBlock();
  return controller;
}

}  // namespace

std::string AssetsFolder() { return TOVAN_ASSETS_DIR; }

std::string LevelListPath() { return AssetsFolder() + "/LevelDatabase.json"; }

void LoadLevels(const std::string& path, LevelDatabase& levels) {
  levels.levels.clear();
  const std::optional<std::string> text = engine::Files::ReadAllText(path);
  if (!text) {
    engine::Debug::LogError("tovan : GameScene: no level list at " + path + "; the game has no levels");
    return;
  }
  LevelDatabase read;
  if (const engine::JsonReadResult result = engine::FromJsonText(read, *text); !result.ok()) {
    engine::Debug::LogError("tovan : GameScene: " + path + " is not a level list (" + result.error() +
                            "); the game has no levels");
    return;
  }
  levels.startLoopRandomFrom = read.startLoopRandomFrom;
  for (std::size_t i = 0; i < read.levels.size(); ++i) {
    if (read.levels[i].IsNotValid()) {
      engine::Debug::LogError("tovan : GameScene: level " + std::to_string(i + 1) + " of " + path +
                              " has no items; it is left out");
      continue;
    }
    levels.levels.push_back(std::move(read.levels[i]));
  }
}

void Build(engine::Scene& /*scene*/) {
  BoardScene::NameLayers();
  engine::GameObject* rootObject = engine::GameObject::Create("Root");
  auto* assets = rootObject->AddComponent<GameAssets>();
  LoadLevels(LevelListPath(), *assets->levels);
  assets->currentGameSetting = BoardScene::DefaultGameSetting();
  // Input starts only after a delay of at least 0.05 s; without one the board would never take a touch.
  assets->gameSetting->time.delayStartInput = kDelayStartInput;

  auto* root = rootObject->AddComponent<tovan::RootView>();
  AddServices(*root);
  auto* controller = engine::GameObject::Create("GameController")->AddComponent<GameController>();
  const BoardScene::Objects board = BoardScene::Build(controller->Board());
  AddGame(*assets, board, controller);
  root->gameController = controller;
  root->screenRoot = AddInterface(board.camera);
  root->audioManager = AddAudio();
  root->poolManager = AddPools();
  root->databases = {assets->gameSetting.get(), assets->shop.get()};
}

}  // namespace Mobrix::GameScene
