// BezierPathController: a chain of cubic Bezier segments, resampled into a polyline spaced by estimated length so
// that a traversal runs at a near-constant speed.
#pragma once

#include <utility>
#include <vector>

#include "animation/paths/BasePathController.h"

namespace tovan {

/// Its segmentTime and accumulatedTime are per sample of the polyline, not per segment.
class BezierPathController : public BasePathController {
 public:
  using BasePathController::BasePathController;

  void GizmoPath(std::vector<engine::Vector3>& gizmoPath, float& length, int segment) override;
  /// The cubic of segment `index1` at t = elapseTime / duration, not clamped.
  engine::Vector3 GetPosition(int index1, float elapseTime, float duration) const override;
  /// Resamples at `segmentDividePerOne` samples per unit of estimated length.
  void SetUp(float speed, bool rotate1, int segmentDividePerOne) override;
  /// Past the end the traversal rests on the last sample; a table of one sample stands on it.
  engine::Vector3 AddTime(float deltaTime1) override;
  /// Resumes at the sample nearest to `position` in the plane.
  void StartAtPosition(engine::Vector3 position) override;
  /// Restarts the traversal and runs it to `t`: unlike the other kinds, this changes the traversal.
  engine::Vector3 GetAtPosAtT(float t) override;
  float GetLength(int pathIndex) const override { return SampledLength(pathIndex); }
  float GetLength2(int i) const { return GetLength(i); }

  /// Pairs of line ends drawing every handle that is not (nearly) zero in the plane.
  std::vector<std::pair<engine::Vector3, engine::Vector3>> GizmoLine() const;
  std::vector<std::pair<engine::Vector3, engine::Vector3>> GizmoPoints() const { return GizmoLine(); }

  const std::vector<engine::Vector3>& positions() const { return _positions; }

 private:
  int Samples() const { return static_cast<int>(_positions.size()); }

  std::vector<engine::Vector3> _positions;
};

}  // namespace tovan
