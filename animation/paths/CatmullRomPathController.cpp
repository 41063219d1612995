/*
 * Evaluates a Catmull-Rom curve through knots in two ways. GetPosition answers for one segment at
 * a given time, while GizmoPath walks the whole curve through the lazy sequence from
 * NewCatmullRom. Both pick four neighbouring nodes and leave the blending to CatmullRom, and at an
 * open end both repeat the end node where a neighbour is absent.
 */
#include "animation/paths/CatmullRomPathController.h"

#include <stdexcept>

#include "common/math/MathematicsExtensions.h"

namespace tovan {

// With 3 nodes and 1 slice, an open sequence yields node 0, then t = 0.5 and 1 on each of two
// segments: 5 points. Fewer than two nodes yield none.
void CatmullRomSequence::Iterator::Advance() {
  const int count = _sequence->_count;
  const int last = count - 1;
  if (!_started) {
    _started = true;
    _done = count < 2;
    if (!_done) _value = _sequence->_node(0);
    return;
  }
  if (_step >= _sequence->_slices + 1) {
    _step = 0;
    ++_current;
    if (_sequence->_loop && _current > last) _current = 0;
  }
  // Must follow the step rollover above, which moves _current onto the last node once the final
  // segment is used up.
  if (!_sequence->_loop && _current >= last) {
    _done = true;
    return;
  }
  const bool loop = _sequence->_loop;
  const int previous = _current == 0 ? (loop ? last : 0) : _current - 1;
  const int start = _current;
  const int end = _current == last ? (loop ? 0 : last) : _current + 1;
  const int next = end == last ? (loop ? 0 : last) : end + 1;
  ++_step;
  const auto& node = _sequence->_node;
  _value = CatmullRomPathController::CatmullRom(node(previous), node(start), node(end), node(next),
                                                static_cast<float>(_step), static_cast<float>(_sequence->_slices + 1));
}

engine::Vector3 CatmullRomPathController::CatmullRom(engine::Vector3 previous, engine::Vector3 start,
                                                     engine::Vector3 end, engine::Vector3 next, float elapsedTime,
                                                     float duration) {
  const float t = elapsedTime / duration;
  const float t2 = t * t;
  const float t3 = t2 * t;
  // The four weights sum to 1. At t = 0.5 they are -0.0625, 0.5625, 0.5625 and -0.0625.
  return previous * (-0.5f * t3 + t2 - 0.5f * t) + start * (1.5f * t3 - 2.5f * t2 + 1.0f) +
         end * (-1.5f * t3 + 2.0f * t2 + 0.5f * t) + next * (0.5f * t3 - 0.5f * t2);
}

CatmullRomSequence CatmullRomPathController::NewCatmullRom(std::span<const engine::Vector3> points, int slices,
                                                           bool loop) {
  return CatmullRomSequence(
      static_cast<int>(points.size()), [points](int i) { return Identity(points[static_cast<std::size_t>(i)]); },
      slices, loop);
}

engine::Vector3 CatmullRomPathController::GetPosition(int index1, float elapseTime, float duration) const {
  const auto& knots = points();
  const auto at = static_cast<std::size_t>(index1);
  // The at() calls reject an index without a following knot, so the unchecked accesses below rely
  // on them running first.
  const engine::Vector3 start = knots.at(at).point;
  const engine::Vector3 end = knots.at(at + 1).point;
  const engine::Vector3 previous = index1 < 1 ? start : knots[at - 1].point;
  const engine::Vector3 next = index1 < Count() - 2 ? knots[at + 2].point : end;
  return CatmullRom(previous, start, end, next, elapseTime, duration);
}

void CatmullRomPathController::StartAtPosition(engine::Vector3 /*position*/) {
  throw std::logic_error("StartAtPosition is not implemented for a Catmull-Rom path");
}

void CatmullRomPathController::GizmoPath(std::vector<engine::Vector3>& gizmoPath, float& length, int segment) {
  std::vector<engine::Vector3> knots;
  knots.reserve(points().size());
  for (const BezierPointVector3& knot : points()) knots.push_back(knot.point);
  gizmoPath.clear();
  // Looping must stay off here, since a looping sequence would keep this loop appending.
  for (engine::Vector3 p : NewCatmullRom(knots, segment, false)) gizmoPath.push_back(p);
  length = MathematicsExtensions::Magnitude2(std::span<const engine::Vector3>(gizmoPath));
}

}  // namespace tovan
