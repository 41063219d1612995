// Launch: one run of the app, from start-up to the end a phone app gets: its data folder, seed, screen, World and
// start scene. Both hosts run the game through it.
#pragma once

#include <memory>
#include <ostream>

#include "app/host/CommandLine.h"
#include "app/host/DataFolder.h"
#include "app/host/StartScene.h"
#include "platform/engine/World.h"
#include "platform/math/Vector2Int.h"

namespace tovan::host {

class Launch {
 public:
  /// Starts as a fresh process would: every static reset, the data folder prepared (a problem is told on `messages`
  /// and the game runs on memory), engine::Random seeded, the screen `screenPixels` big, and the start scene loading
  /// at the end of the first frame. A folder another game holds is told on `messages` and nothing starts (Refused).
  Launch(const HostOptions& options, const StartScene& scene, engine::Vector2Int screenPixels, std::ostream& messages);
  /// Ends as a phone app ends: Leave (so the game saves), then the World goes and every static is reset.
  ~Launch();
  Launch(const Launch&) = delete;
  Launch& operator=(const Launch&) = delete;

  /// Another game holds the data folder: there is no World, and the host ends at once with a failure.
  bool Refused() const { return !_world; }
  /// One frame of `unscaledSeconds`.
  void Step(float unscaledSeconds);
  /// The game called Application::Quit.
  bool QuitRequested() const;
  /// To the background: focus lost, then paused. Once only until Return.
  void Leave();
  /// Back: unpaused, then focused.
  void Return();

  const DataFolder& dataFolder() const { return _dataFolder; }
  int seed() const { return _seed; }
  engine::World& world() { return *_world; }

 private:
  DataFolder _dataFolder;
  int _seed = 0;
  std::unique_ptr<engine::World> _world;
};

}  // namespace tovan::host
