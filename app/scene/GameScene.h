// GameScene: the game's start scene as the editor would have set it up: the application root with its services on
// their simulated SDKs, the screen root with the loading, home and play screens, the popups and dialogs, the audio and
// pool managers, and the puzzle's game controller on the board scene, with the data assets read from the assets folder.
#pragma once

#include <memory>
#include <string>

#include "app/scene/SimulatedSdkDefaults.h"
#include "game/puzzle/CurrentGameSetting.h"
#include "game/puzzle/LevelDatabase.h"
#include "kernel/remote/DefaultRemoteDatabase.h"
#include "kernel/settings/GameSetting.h"
#include "kernel/shop/ShopDatabase.h"
#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"

namespace Mobrix {

/// The data assets of the run, loaded at start; they live on the root object, so as long as every part that
/// refers to them.
class GameAssets : public engine::Behaviour {
 public:
  TOVAN_TYPE(GameAssets, engine::Behaviour)

  std::unique_ptr<LevelDatabase> levels = std::make_unique<LevelDatabase>();
  std::unique_ptr<CurrentGameSetting> currentGameSetting;
  std::unique_ptr<tovan::GameSetting> gameSetting;
  std::unique_ptr<tovan::ShopDatabase> shop;
  std::unique_ptr<tovan::DefaultRemoteDatabase> remoteDefaults;
  std::unique_ptr<SimulatedSdkDefaults> sdkDefaults;
};

namespace GameScene {

/// The scene's name in the host's build list.
inline constexpr const char* kName = "Game";

/// The folder the data assets are read from: $TOVAN_ASSETS_DIR when set, else the program's own (AssetsLocation.h).
std::string AssetsFolder();
/// A data asset's file in it.
std::string AssetPath(const std::string& fileName);
/// The shipped level list in it.
std::string LevelListPath();

// The asset files the scene reads at start.
inline constexpr const char* kGameSettingFile = "GameSetting.json";
inline constexpr const char* kCurrentGameSettingFile = "CurrentGameSetting.json";
inline constexpr const char* kShopFile = "ShopDatabase.json";
inline constexpr const char* kRemoteDefaultsFile = "DefaultRemoteDatabase.json";
inline constexpr const char* kSdkDefaultsFile = "SimulatedSdks.json";

/// Reads the level list at `path` into `levels`; a missing or unreadable file, or one that is not a level list,
/// is logged and leaves an empty list. A level that cannot be read or cannot be played (no items, a road preset
/// the board lacks, a walking route the level lacks) is logged and left out; the others stay.
void LoadLevels(const std::string& path, LevelDatabase& levels);

// Each asset loader reads its file over the built-in defaults (members absent from the file keep them). A missing
// or unreadable file, one that is not that record's JSON, or one with values the game refuses is logged and gives
// the built-in defaults whole.
std::unique_ptr<tovan::GameSetting> LoadGameSetting(const std::string& path);
/// The file holds the framework's fields and the game's own in one object.
std::unique_ptr<CurrentGameSetting> LoadCurrentGameSetting(const std::string& path);
std::unique_ptr<tovan::ShopDatabase> LoadShop(const std::string& path);
std::unique_ptr<tovan::DefaultRemoteDatabase> LoadRemoteDefaults(const std::string& path);
std::unique_ptr<SimulatedSdkDefaults> LoadSdkDefaults(const std::string& path);

/// Builds the whole scene; the hosts' start-scene builder.
void Build(engine::Scene& scene);

}  // namespace GameScene
}  // namespace Mobrix
