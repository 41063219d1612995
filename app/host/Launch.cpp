// Launch: start-up in the order an engine follows (clean state, storage, random, screen, world, first scene).
#include "app/host/Launch.h"

#include <filesystem>
#include <random>

#include "TovanVersion.h"
#include "app/host/SimulatedCalendar.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Application.h"
#include "platform/engine/Device.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Statics.h"
#include "platform/sdk/Store.h"

namespace tovan::host {
namespace {

std::string ChosenFolder(const HostOptions& options) {
  // A game that plays itself keeps its progress apart, never in the player's save.
  if (options.dataFolder.empty()) return options.PlaysLevels() ? AutoplayDataFolder() : DefaultDataFolder();
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(options.dataFolder, error);
  return error ? options.dataFolder : absolute.lexically_normal().string();
}

int ChosenSeed(const HostOptions& options) {
  if (options.seed) return *options.seed;
  return static_cast<int>(std::random_device{}());
}

}  // namespace

Launch::Launch(const HostOptions& options, const StartScene& scene, engine::Vector2Int screenPixels,
               std::ostream& messages)
    : _dataFolder(), _seed(ChosenSeed(options)) {
  engine::Statics::ResetAll();
  engine::Application::Reset();
  engine::Application::SetIdentifier(kTovanApplicationId);
  engine::Debug::SetConsoleLevel(options.ConsoleLevel());
  _dataFolder = PrepareDataFolder(ChosenFolder(options));
  if (_dataFolder.inUse) {
    messages << "tovan: the data folder " << _dataFolder.path
             << " is in use by another game; close that game or choose another folder with --data\n";
    return;
  }
  if (!_dataFolder.usable) {
    messages << "tovan: cannot use the data folder " << _dataFolder.path << " (" << _dataFolder.problem
             << "); the game runs on memory and saves nothing this run\n";
  }
  // Set even when unusable: saves then fail with a logged error instead of landing somewhere unexpected.
  engine::Application::SetPersistentDataPath(_dataFolder.path);
  engine::Random::InitState(_seed);
  // A game that plays itself waits on no wall clock and repeats itself only on a calendar of its own; it keeps its
  // own folder, so the player's save never holds the simulated dates.
  if (options.headless && options.PlaysLevels()) SimulatedCalendar::Start();
  if (options.storeConfirmSeconds) sdk::Store::SetConfirmSeconds(*options.storeConfirmSeconds);
  engine::Screen::SetResolution(screenPixels.x, screenPixels.y);
  _world = std::make_unique<engine::World>();
  engine::SceneManager::RegisterScene(scene.name, scene.build);
  engine::SceneManager::LoadScene(scene.name);
}

Launch::~Launch() {
  if (!Refused()) Leave();
  _world.reset();
  engine::Statics::ResetAll();
}

void Launch::Step(float unscaledSeconds) { _world->Step(unscaledSeconds); }

bool Launch::QuitRequested() const { return engine::Application::quitRequested(); }

void Launch::Leave() {
  if (!engine::Application::isPaused()) engine::Application::Leave();
}

void Launch::Return() {
  if (engine::Application::isPaused()) engine::Application::Return();
}

}  // namespace tovan::host
