// PuzzleScene: the application root with the puzzle's game controller on the board scene (templates, roads, check
// point, drag plane and camera), the popups the puzzle shows, and the effect pools the board rents from.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/puzzle/CurrentGameSetting.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/LevelDatabase.h"
#include "platform/math/Vector3.h"
#include "tests/support/game/RootScene.h"

namespace engine {
class Camera;
}

namespace Mobrix::testing {

struct PuzzleScene {
  std::unique_ptr<testkit::RootScene> root;
  GameController* controller = nullptr;
  engine::Camera* camera = nullptr;
  std::unique_ptr<CurrentGameSetting> setting;
  std::unique_ptr<LevelDatabase> levels;

  using Configure = std::function<void(PuzzleScene&)>;

  /// The scene with a controller of type C and `levels` as the level list; `configure` may change the controller
  /// before it wakes.
  template <class C = GameController>
  static std::unique_ptr<PuzzleScene> Build(std::vector<Level> levels, const Configure& configure = {}) {
    return BuildOn(
        [](const std::function<void(testkit::RootScene&)>& setUp) { return testkit::RootScene::BuildWith<C>(setUp); },
        std::move(levels), configure);
  }

  /// A level of `time` seconds and `moves` moves holding `items`, with routes of cells.
  static Level MakeLevel(std::vector<ObjectDescriptor> items, int time = 0, int moves = 0,
                         std::vector<std::vector<tovan::Point>> paths = {});
  /// Items at board position (x, z) in world units (the board's cells are 0.2 wide).
  static ObjectDescriptor Vehicle(float x, float z, int direction, int key = 0);
  static ObjectDescriptor Blocker(float x, float z);
  /// The mighty walker on route `path` (1-based).
  static ObjectDescriptor Walker(float x, float z, int path);
  static tovan::Point Cell(float x, float z);

 private:
  using BuildRoot = std::function<std::unique_ptr<testkit::RootScene>(const std::function<void(testkit::RootScene&)>&)>;
  static std::unique_ptr<PuzzleScene> BuildOn(const BuildRoot& buildRoot, std::vector<Level> levels,
                                              const Configure& configure);
};

}  // namespace Mobrix::testing
