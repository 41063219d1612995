// HollowScreenByPosition: a dark overlay of four panels that leaves a rectangular hole over a block of board cells.
//
//   +-----------Top-----------+
//   |     |  hole: Point   |     |
//  Left   |  + AddCol cols | Right
//   |     |  + AddRow rows |     |
//   +---------Bottom----------+
#pragma once

#include "common/grid/Point.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class Transform;
}

namespace tovan {

class HollowScreenByPosition : public engine::Behaviour {
 public:
  TOVAN_TYPE(HollowScreenByPosition, engine::Behaviour)

  /// The first cell of the hole.
  tovan::Point Point;
  /// Extra columns and rows of the hole beyond the first cell.
  int AddCol = 0;
  int AddRow = 0;
  engine::Ref<engine::Transform> Top;
  engine::Ref<engine::Transform> Bottom;
  engine::Ref<engine::Transform> Left;
  engine::Ref<engine::Transform> Right;
  /// How far the panels reach in over the hole's edge.
  float Outer = 0.0f;
  /// The panels' sprite size in pixels; 100 pixels make one unit at scale 1.
  int SpriteSize = 100;

  /// Opens the hole over the cells.
  void Show();
  /// Closes the hole: the whole screen is dark.
  void Black();
};

}  // namespace tovan
