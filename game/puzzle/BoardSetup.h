// BoardSetup: the board's scene references: the pools of board objects and lanes, the roads, the check point, the
// magnet, the camera rig and the tutorial hand.
#pragma once

#include <vector>

#include "game/puzzle/MoveView.h"
#include "game/puzzle/ObjectKey.h"
#include "game/puzzle/ObjectView.h"
#include "game/puzzle/RoadCheckPointView.h"
#include "kernel/pools/PoolCollection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "widgets/TransformByResolution.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace Mobrix {

class BoardSetup {
 public:
  /// The magnet booster's object; hidden at every board build.
  engine::Ref<engine::Transform> magnetize;
  /// The camera rig; its default tween plays at each level start.
  engine::Ref<tovan::TransformByResolution> cameraPosition;
  /// The pointing hand: a base direction 0 to 3, or -1 to hide it.
  engine::Ref<tovan::IndexBindingScript> tutorialHand;
  /// One pool per board object template; each template carries its key.
  tovan::PoolCollection<ObjectView> objects;
  /// The lane pool (the first one is used).
  tovan::PoolCollection<MoveView> moveViews;
  /// The board's exit check point.
  engine::Ref<engine::Transform> checkPoint;
  /// One road per road preset, by the level's setting.
  std::vector<engine::Ref<RoadCheckPointView>> roads;

  /// Both collections, reused at once after a return, no lookup by index.
  void Init();
  void ResetBoard();
  /// Every rented board object and lane back to its pool.
  void ReturnAll();
  /// From the first pool whose template's key equals `key` (the colour never matters); none, logged, when no
  /// template carries it.
  ObjectView* Rent(const ObjectKey& key, const std::vector<ObjectKey>* excepts = nullptr);
  MoveView* RentMoveView();
  tovan::PoolCollection<ObjectView>& Objects() { return objects; }
};

}  // namespace Mobrix
