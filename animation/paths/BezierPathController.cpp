/*
 * Samples cubic segments into a polyline with a time for each sample, then moves along it by
 * linear interpolation. SetUp fills _positions, segmentTime and accumulatedTime, which share one
 * index, with entry 0 as the start at time 0. AddTime, StartAtPosition and GetAtPosAtT all work on
 * the same deltaTime and index, so a call to one changes where the next continues.
 */
#include "animation/paths/BezierPathController.h"

#include <cmath>
#include <span>

#include "common/math/MathematicsExtensions.h"
#include "platform/math/Mathf.h"

namespace tovan {
namespace {

// Only x and y count, so a handle that points purely along z is treated as not visible.
bool Visible(engine::Vector3 handle) { return std::fabs(handle.x) > 0.001f || std::fabs(handle.y) > 0.001f; }

}  // namespace

engine::Vector3 BezierPathController::GetPosition(int index1, float elapseTime, float duration) const {
  const float t = elapseTime / duration;
  const BezierPointVector3& a = points().at(static_cast<std::size_t>(index1));
  const BezierPointVector3& b = points().at(static_cast<std::size_t>(index1 + 1));
  const engine::Vector3 p0 = a.point;
  const engine::Vector3 p1 = a.point + a.nextAnchor;
  const engine::Vector3 p2 = b.point + b.preAnchor;
  const engine::Vector3 p3 = b.point;
  // Repeated interpolation evaluates the cubic: four control points give three, then two, then
  // one. On one axis, 0, 0, 10, 10 at t = 0.5 become 0, 5, 10, then 2.5 and 7.5, then 5.
  const engine::Vector3 q0 = engine::Vector3::LerpUnclamped(p0, p1, t);
  const engine::Vector3 q1 = engine::Vector3::LerpUnclamped(p1, p2, t);
  const engine::Vector3 q2 = engine::Vector3::LerpUnclamped(p2, p3, t);
  return engine::Vector3::LerpUnclamped(engine::Vector3::LerpUnclamped(q0, q1, t),
                                        engine::Vector3::LerpUnclamped(q1, q2, t), t);
}

void BezierPathController::SetUp(float speed, bool rotate1, int segmentDividePerOne) {
  Clear(rotate1);
  _positions.clear();
  // The tables and samples are already cleared here, so after a refused set-up Samples() is 0 and
  // AddTime answers Origin.
  if (!CanSetUp(speed)) return;
  const int segments = Count() - 1;
  lengths.resize(static_cast<std::size_t>(segments));
  std::vector<int> counts(static_cast<std::size_t>(segments));
  // The one extra sample is the path's start. Segments add only their later samples, as each
  // begins where the one before ended: lengths 2.34 and 1 at density 10 give 24 + 10 + 1 = 35.
  int samples = 1;
  for (int i = 0; i < segments; ++i) {
    const auto at = static_cast<std::size_t>(i);
    lengths[at] = BezierPointVector3::EstimateArcLength(points()[at], points()[at + 1]);
    counts[at] = static_cast<int>(std::ceil(lengths[at] * static_cast<float>(segmentDividePerOne)));
    samples += counts[at];
  }
  _positions.reserve(static_cast<std::size_t>(samples));
  segmentTime.assign(static_cast<std::size_t>(samples), 0.0f);
  accumulatedTime.assign(static_cast<std::size_t>(samples), 0.0f);
  _positions.push_back(GetPosition(0, 0.0f, 1.0f));
  for (int i = 0; i < segments; ++i) {
    const int count = counts[static_cast<std::size_t>(i)];
    for (int j = 1; j <= count; ++j) {
      _positions.push_back(GetPosition(i, static_cast<float>(j), static_cast<float>(count)));
      const std::size_t k = _positions.size() - 1;
      // Time comes from the real distance between neighbouring samples, not from the estimate, so
      // unevenly spaced samples are still passed at the same speed.
      segmentTime[k] = engine::Vector3::Distance(_positions[k - 1], _positions[k]) / speed;
      totalMoveTime += segmentTime[k];
      accumulatedTime[k] = totalMoveTime;
    }
  }
  if (rotate) {
    _lastPosition = _positions[0];
    if (Samples() > 1) zDegree = Heading(_positions[0], _positions[1]);
  }
}

engine::Vector3 BezierPathController::AddTime(float deltaTime1) {
  deltaTime += deltaTime1;
  if (Samples() == 0) return Origin();
  while (index < Samples() - 1 && deltaTime >= accumulatedTime[static_cast<std::size_t>(index)]) ++index;
  // One sample (every knot and handle coincide), or a traversal moved back before the start: stand on a sample.
  if (index == 0) return _positions[0];
  // The search passes entries with >=, so with several samples even a deltaTime of 0 moves beyond
  // sample 0. From here index is at least 1 and at - 1 is valid.
  const auto at = static_cast<std::size_t>(index);
  const float step = segmentTime[at];
  // The fraction of the current piece already covered: between times 0.1 and 0.2, a deltaTime of
  // 0.15 gives 0.5. The clamp keeps the object on the last sample once time runs past the end.
  const float f = step > 0.0f ? engine::Mathf::Clamp01((deltaTime - accumulatedTime[at - 1]) / step) : 1.0f;
  const engine::Vector3 p = engine::Vector3::Lerp(_positions[at - 1], _positions[at], f);
  if (rotate) {
    // Taken from the ends of the piece, not from the last move, so the heading holds even when no
    // time was added.
    zDegree = Heading(_positions[at - 1], _positions[at]);
    _lastPosition = p;
  }
  return p;
}

void BezierPathController::StartAtPosition(engine::Vector3 position) {
  if (Samples() == 0) return;
  int nearest = 0;
  float best = MathematicsExtensions::Magnitude2(_positions[0], position);
  for (int k = 1; k < Samples(); ++k) {
    const float distance = MathematicsExtensions::Magnitude2(_positions[static_cast<std::size_t>(k)], position);
    // The strict comparison keeps the first of equally near samples, so where a path crosses
    // itself the earlier passage wins.
    if (distance < best) {
      best = distance;
      nearest = k;
    }
  }
  index = nearest < Samples() - 2 ? nearest + 1 : nearest;
  // Time and index must agree: index names the far end of a piece, so the elapsed time is that of
  // the sample before it.
  deltaTime = index > 0 ? accumulatedTime[static_cast<std::size_t>(index - 1)] : 0.0f;
}

engine::Vector3 BezierPathController::GetAtPosAtT(float t) {
  // Both are reset because AddTime adds to deltaTime and never moves index back.
  deltaTime = 0.0f;
  index = 0;
  return AddTime(totalMoveTime * t);
}

void BezierPathController::GizmoPath(std::vector<engine::Vector3>& gizmoPath, float& length, int segment) {
  gizmoPath.clear();
  if (Count() > 0) gizmoPath.push_back(GetPositionAtPoint(0));
  for (int i = 0; i + 1 < Count(); ++i)
    for (int k = 1; k < segment; ++k)
      gizmoPath.push_back(GetPosition(i, static_cast<float>(k), static_cast<float>(segment)));
  length = MathematicsExtensions::Magnitude2(std::span<const engine::Vector3>(gizmoPath));
}

std::vector<std::pair<engine::Vector3, engine::Vector3>> BezierPathController::GizmoLine() const {
  std::vector<std::pair<engine::Vector3, engine::Vector3>> lines;
  for (int i = 0; i < Count(); ++i) {
    const BezierPointVector3& knot = points()[static_cast<std::size_t>(i)];
    // The first knot's incoming handle and the last knot's outgoing one shape no segment, so they
    // are left out.
    if (i > 0 && Visible(knot.preAnchor)) lines.emplace_back(knot.point, knot.point + knot.preAnchor);
    if (i + 1 < Count() && Visible(knot.nextAnchor)) lines.emplace_back(knot.point, knot.point + knot.nextAnchor);
  }
  return lines;
}

}  // namespace tovan
