/*
 * Treats the path as straight lines between neighbouring knots. Position and length both take a
 * segment index i and read knots i and i + 1 through at(), so the last knot's index throws
 * std::out_of_range instead of naming a segment.
 */
#include "animation/paths/LinearPathController.h"

#include <span>
#include <stdexcept>

#include "common/math/MathematicsExtensions.h"
#include "platform/math/Mathf.h"

namespace tovan {

engine::Vector3 LinearPathController::GetPosition(int index1, float elapseTime, float duration) const {
  const auto at = static_cast<std::size_t>(index1);
  return engine::Vector3::Lerp(points().at(at).point, points().at(at + 1).point,
                               engine::Mathf::Clamp01(elapseTime / duration));
}

void LinearPathController::StartAtPosition(engine::Vector3 /*position*/) {
  throw std::logic_error("StartAtPosition is not implemented for a linear path");
}

float LinearPathController::GetLength(int pathIndex) const {
  const auto at = static_cast<std::size_t>(pathIndex);
  return MathematicsExtensions::Magnitude2(points().at(at).point, points().at(at + 1).point);
}

// The segment count is ignored because a straight line needs no points between its knots.
void LinearPathController::GizmoPath(std::vector<engine::Vector3>& gizmoPath, float& length, int /*segment*/) {
  gizmoPath.clear();
  for (const BezierPointVector3& knot : points()) gizmoPath.push_back(knot.point);
  length = MathematicsExtensions::Magnitude2(std::span<const engine::Vector3>(gizmoPath));
}

}  // namespace tovan
