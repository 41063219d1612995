/*
 * Turns segment lengths into a timetable and uses it to find the position for an elapsed time.
 * SetUp asks GetLength for each segment and stores durations and running sums; AddTime and
 * GetAtPosAtT look up the segment in those sums, and SegmentAt leaves its shape to GetPosition.
 * SetUp has to succeed first: with empty tables both lookups answer Origin.
 */
#include "animation/paths/BasePathController.h"

#include <cmath>

#include "common/math/MathematicsExtensions.h"
#include "platform/core/Log.h"

namespace tovan {

// A null list is replaced by an empty one, so _points can be dereferenced everywhere else without
// a check.
BasePathController::BasePathController(std::shared_ptr<std::vector<BezierPointVector3>> points)
    : _points(points ? std::move(points) : std::make_shared<std::vector<BezierPointVector3>>()) {}

BasePathController::BasePathController(std::vector<BezierPointVector3> points)
    : BasePathController(std::make_shared<std::vector<BezierPointVector3>>(std::move(points))) {}

engine::Vector3 BasePathController::GetPositionAtPoint(int pointIndex) const {
  return _points->at(static_cast<std::size_t>(pointIndex)).point;
}

bool BasePathController::CanSetUp(float speed) const {
  if (Count() < 2) {
    engine::Debug::LogError("a path needs at least two points");
    return false;
  }
  // The negated test also turns away NaN; SetUp divides by this value.
  if (!(speed > 0.0f)) {
    engine::Debug::LogError("a path needs a speed above 0");
    return false;
  }
  return true;
}

void BasePathController::Clear(bool rotate1) {
  rotate = rotate1;
  deltaTime = 0.0f;
  index = 0;
  totalMoveTime = 0.0f;
  lengths.clear();
  segmentTime.clear();
  accumulatedTime.clear();
}

float BasePathController::Heading(engine::Vector3 from, engine::Vector3 to) {
  // The factor converts radians to degrees. A move of (1, 1) gives 45 + 90 = 135, and a move of no
  // length gives 90.
  return std::atan2(to.y - from.y, to.x - from.x) * 57.29578f + 90.0f;
}

engine::Vector3 BasePathController::Origin() const {
  return _points->empty() ? engine::Vector3::zero() : _points->front().point;
}

float BasePathController::SampledLength(int i) const {
  std::vector<engine::Vector3> samples;
  samples.reserve(199);
  for (int k = 1; k <= 199; ++k) samples.push_back(GetPosition(i, static_cast<float>(k), 200.0f));
  return MathematicsExtensions::Magnitude2(std::span<const engine::Vector3>(samples));
}

void BasePathController::SetUp(float speed, bool rotate1, int /*segmentDividePerOne*/) {
  Clear(rotate1);
  if (!CanSetUp(speed)) return;
  const auto segments = static_cast<std::size_t>(Count() - 1);
  lengths.resize(segments);
  segmentTime.resize(segments);
  accumulatedTime.resize(segments);
  for (std::size_t i = 0; i < segments; ++i) {
    lengths[i] = GetLength(static_cast<int>(i));
    segmentTime[i] = lengths[i] / speed;
    totalMoveTime += segmentTime[i];
    // Each entry is the time at which its segment ends: lengths 10 and 5 at speed 5 give times 2
    // and 1, and sums 2 and 3.
    accumulatedTime[i] = totalMoveTime;
  }
  if (rotate) {
    _lastPosition = GetPositionAtPoint(0);
    // Looks a tenth of the way into the first segment, so that a heading exists before the first
    // AddTime.
    zDegree = Heading(_lastPosition, SegmentAt(0, segmentTime[0] / 10.0f));
  }
}

engine::Vector3 BasePathController::SegmentAt(int i, float local) const {
  const float duration = segmentTime[static_cast<std::size_t>(i)];
  // A segment without length has a duration of 0, which would make the parameter 0 / 0; asking for
  // 1 / 1 gives its end instead.
  return duration > 0.0f ? GetPosition(i, local, duration) : GetPosition(i, 1.0f, 1.0f);
}

engine::Vector3 BasePathController::AddTime(float deltaTime1) {
  deltaTime += deltaTime1;
  if (Segments() == 0) return Origin();
  while (index < Segments() - 1 && deltaTime > accumulatedTime[static_cast<std::size_t>(index)]) ++index;
  // Sums hold end times, so the previous entry is this segment's start: with sums 2 and 3, a
  // deltaTime of 2.5 is 0.5 seconds into segment 1.
  const float local = index == 0 ? deltaTime : deltaTime - accumulatedTime[static_cast<std::size_t>(index - 1)];
  const engine::Vector3 p = SegmentAt(index, local);
  if (rotate) {
    zDegree = Heading(_lastPosition, p);
    _lastPosition = p;
  }
  return p;
}

engine::Vector3 BasePathController::GetAtPosAtT(float t) {
  if (Segments() == 0) return Origin();
  if (t >= 1.0f) return _points->back().point;
  const float elapsed = totalMoveTime * t;
  int i = 0;
  while (i < Segments() - 1 && elapsed > accumulatedTime[static_cast<std::size_t>(i)]) ++i;
  const float local = i == 0 ? elapsed : elapsed - accumulatedTime[static_cast<std::size_t>(i - 1)];
  return SegmentAt(i, local);
}

// The index must go back to 0 because AddTime only searches forward. With a total of 3, a
// deltaTime of 3.2 becomes 0.2, and adding no time then yields the position there.
engine::Vector3 BasePathController::RepeatTimer() {
  index = 0;
  deltaTime -= totalMoveTime;
  return AddTime(0.0f);
}

engine::Vector3 BasePathController::ResetTimer() {
  deltaTime = 0.0f;
  index = 0;
  return AddTime(0.0f);
}

}  // namespace tovan
