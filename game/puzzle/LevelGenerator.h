// LevelGenerator: the level-authoring tool of the game scene. It keeps a working copy of one level, builds it on
// the board with the game's pools, reads a board arranged by hand back into level data, edits walking routes and
// plays or stores the working copy. Developer builds only.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include <vector>

#include "common/grid/ArrayPoint.h"
#include "game/puzzle/CurrentGameView.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/LevelDatabase.h"
#include "game/puzzle/ObjectKey.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector2.h"

namespace Mobrix {

class ObjectView;
class VehicleView;

class LevelGenerator : public CurrentGameView {
 public:
  TOVAN_TYPE(LevelGenerator, CurrentGameView)

  /// The working copy.
  Level tempLevel;
  /// The level list loaded from and saved to.
  engine::Ref<LevelDatabase> database;
  /// When set, a capture resets every item's colour to 0 (vehicles then pick theirs at random).
  bool randomColor = false;
  /// The template Rent places.
  ObjectKey key;
  /// Which vehicle ChangeColor recolours (0-based among the vehicles).
  int carIndex = 0;
  /// Which route of tempLevel.paths LoadPath and SavePath use.
  int pathIndex = 0;
  /// The route being edited.
  tovan::ArrayPoint currentPath;

  /// The number of levels in `database` (0 without one).
  int Count() const;
  /// tempLevel becomes a deep copy of level `index`; an index outside the list is an out-of-range error.
  void LoadLevel(int index);
  /// A deep copy of tempLevel replaces level `index`, or is appended at the list's size; any other index is
  /// refused with a log line.
  bool SaveLevel(int index);

  /// The rented board objects, pool by pool, become tempLevel's items; the board is then rebuilt from them.
  void LoadFromPool();
  /// The active board objects under `root` whose ignore flag is off, in the order found, become tempLevel's items;
  /// the board is then rebuilt from them. The level keeps its routes and other fields.
  void LoadFromScene(engine::Transform& root);
  /// The items of `views`, each as placed: template, colour, cell, direction and route.
  static std::vector<ObjectDescriptor> Capture(const std::vector<ObjectView*>& views, bool randomColor);
  /// Every board object back to its pool (lanes stay), then tempLevel's items rented, placed and set at the end
  /// of their entry animation; vehicles are named Car0, Car1, ... in item order and put first among their siblings.
  void InitTempLevel();
  /// The controller plays tempLevel as the current level; the player's level number is not involved.
  void PlayTempLevel();
  /// A view of `key`'s template from the board's pools at the world origin, among the controller's objects, to be
  /// arranged by hand; none, logged, when no template carries the key. The index is not used.
  ObjectView* Rent(int index);
  /// Vehicle number carIndex gets colour c + 1, in the level and on the board.
  void ChangeColor(int c);
  const std::vector<engine::Ref<VehicleView>>& VehicleViews() const { return _vehicleViews; }

  /// The cell under this tool's own position becomes point `i` of currentPath, or is appended past its end; a
  /// negative index is an out-of-range error.
  void AddPoint(int i);
  /// currentPath becomes a copy of route pathIndex; an unknown route is an out-of-range error.
  void LoadPath();
  /// A copy of currentPath replaces route pathIndex, or is appended past the end of the routes; a negative index
  /// is an out-of-range error.
  void SavePath();

  /// The developer step, then the check of rotateVector2: the unit vector at atan2(3, 1) + value degrees.
  void LogCustomInt(int value) override;
  /// The unit vector at the angle of `vector` plus `angle` degrees; the length is not kept.
  static engine::Vector2 rotateVector2(const engine::Vector2& vector, float angle);

 protected:
  /// The route being edited, drawn over the board every frame.
  void LateUpdate() override;

 private:
  void Capture(const std::vector<ObjectView*>& views);

  std::vector<engine::Ref<VehicleView>> _vehicleViews;
};

}  // namespace Mobrix

#endif
