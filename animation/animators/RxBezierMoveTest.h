// RxBezierMoveTest: an editor aid on a marker object next to a fly animator, for shaping its path by hand and
// previewing it.
#pragma once

#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace engine::ui {
class Canvas;
}

namespace tovan {

class RxBezierMove;

class RxBezierMoveTest : public engine::Behaviour {
 public:
  TOVAN_TYPE(RxBezierMoveTest, engine::Behaviour)

  /// The flight progress shown while `move` is set.
  float progress = 0.0f;
  engine::Ref<engine::ui::Canvas> canvas;
  bool move = false;
  /// Not read.
  int test = 0;
  int test1 = 0;
  int test2 = 0;

  /// Moves the marker onto the animator's target position.
  void TargetPosition();
  /// Rebuilds the path and moves the marker to the pop-out point.
  void Init();
  /// The first knot's outgoing handle points at the marker.
  void NextAnchor();
  /// The second knot's incoming handle points at the marker (in the target's space).
  void NextPreAnchor();
  void ResetPreAnchor();
  /// The pop-out point becomes the marker's place.
  void SetLocalPoint();
  void SetScale();
  /// Draws the handle lines (the first yellow, the rest red) and the flight in green, in the parent's space.
  void DrawGizmos();

 protected:
  void Update() override;

 private:
  RxBezierMove* Move() const;

  std::vector<std::pair<engine::Vector3, engine::Vector3>> _gizmoPoints;
  bool _move = false;
};

}  // namespace tovan
