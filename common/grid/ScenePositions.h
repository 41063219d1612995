// ScenePositions: where the scene puts things, for the helpers below the widgets: a grid cell's world position in
// the running game, the game camera and the screen root's canvas size. The game controller and the screen root
// install their parts when they are made; an empty part means the scene has no such piece. The layers from the
// widgets up ask the screen root itself, through IScreenSpace.
#pragma once

#include <functional>
#include <optional>

#include "common/grid/Point.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class Camera;
}

namespace tovan {

struct ScenePositions {
  /// The running game's world position of a cell; none without a game controller.
  std::function<std::optional<engine::Vector3>(const Point& cell)> cellPosition;
  /// The game camera; null without a game controller or camera.
  std::function<engine::Camera*()> gameCamera;
  /// The screen root's canvas size; none without a screen root.
  std::function<std::optional<engine::Vector2>()> canvasSize;

  /// The game's position of `cell` when a game is installed, else the cell's own position.
  engine::Vector3 CellPosition(const Point& cell) const;

  /// The installed parts. They hold no state of the run (each asks the scene when called), so a statics reset
  /// leaves them in place.
  static ScenePositions& Current();
};

}  // namespace tovan
