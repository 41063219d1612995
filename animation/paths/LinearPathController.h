// LinearPathController: straight segments between the knots (handles unused).
#pragma once

#include <vector>

#include "animation/paths/BasePathController.h"

namespace tovan {

class LinearPathController : public BasePathController {
 public:
  using BasePathController::BasePathController;

  /// The knots themselves.
  void GizmoPath(std::vector<engine::Vector3>& gizmoPath, float& length, int segment) override;
  /// Clamped to the segment: past the end it stays on the last knot.
  engine::Vector3 GetPosition(int index1, float elapseTime, float duration) const override;
  /// Not supported on this kind: throws std::logic_error.
  void StartAtPosition(engine::Vector3 position) override;
  /// The planar distance between the segment's knots.
  float GetLength(int pathIndex) const override;
};

}  // namespace tovan
