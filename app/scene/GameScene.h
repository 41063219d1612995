// GameScene: the game's start scene as the editor would have set it up: the application root with its services on
// their simulated SDKs, the screen root with the loading, home and play screens, the popups and dialogs, the audio and pool
// managers, and the puzzle's game controller on the board scene, with the data assets read from the assets folder.
#pragma once

#include <memory>
#include <string>

#include "economy/model/GameSetting.h"
#include "economy/model/ShopDatabase.h"
#include "game/puzzle/CurrentGameSetting.h"
#include "game/puzzle/LevelDatabase.h"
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
  std::unique_ptr<tovan::GameSetting> gameSetting = std::make_unique<tovan::GameSetting>();
  std::unique_ptr<tovan::ShopDatabase> shop = std::make_unique<tovan::ShopDatabase>();
};

namespace GameScene {

/// The scene's name in the host's build list.
inline constexpr const char* kName = "Game";

/// The folder the data assets are read from: the repository's assets folder.
std::string AssetsFolder();
/// The shipped level list in it.
std::string LevelListPath();

/// Reads the level list at `path` into `levels`; a missing or unreadable file, or one that is not a level list,
/// is logged and leaves an empty list; invalid levels are logged and left out.
void LoadLevels(const std::string& path, LevelDatabase& levels);

/// Builds the whole scene; the hosts' start-scene builder.
void Build(engine::Scene& scene);

}  // namespace GameScene
}  // namespace Mobrix
