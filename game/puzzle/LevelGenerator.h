// LevelGenerator: the level-authoring tool of the game scene. It keeps a working copy of one level, builds it on
// the board with the game's pools, and reads a board arranged by hand back into level data. Developer builds only.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include <vector>

#include "game/puzzle/CurrentGameView.h"
#include "game/puzzle/Level.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Mobrix {

class ObjectView;
class VehicleView;

class LevelGenerator : public CurrentGameView {
 public:
  TOVAN_TYPE(LevelGenerator, CurrentGameView)

  /// The working copy.
  Level tempLevel;
  /// When set, a capture resets every item's colour to 0 (vehicles then pick theirs at random).
  bool randomColor = false;
  /// Which vehicle ChangeColor recolours (0-based among the vehicles).
  int carIndex = 0;

  /// The active board objects under `root` whose ignore flag is off, in the order found, become tempLevel's items;
  /// the level keeps its routes and other fields.
  void LoadFromScene(engine::Transform& root);
  /// The items of `views`, each as placed: template, colour, cell, direction and route.
  static std::vector<ObjectDescriptor> Capture(const std::vector<ObjectView*>& views, bool randomColor);
  /// Every board object back to its pool, then tempLevel's items rented and placed; vehicles are named Car0,
  /// Car1, ... in item order and put first among their siblings.
  void InitTempLevel();
  /// Vehicle number carIndex gets colour c + 1, in the level and on the board.
  void ChangeColor(int c);
  const std::vector<engine::Ref<VehicleView>>& VehicleViews() const { return _vehicleViews; }

 private:
  std::vector<engine::Ref<VehicleView>> _vehicleViews;
};

}  // namespace Mobrix

#endif
