// BasePathController: a path through control points, traversed by elapsed time or sampled by a normalised
// parameter; its kinds say how a segment is shaped and how long it is.
#pragma once

#include <memory>
#include <vector>

#include "animation/paths/BezierPointVector3.h"
#include "platform/math/Vector3.h"

namespace tovan {

/// The traversal (deltaTime, index, heading) belongs to the controller: one controller serves one moving object.
/// Changing the points needs a new SetUp.
class BasePathController {
 public:
  /// The points stay shared with the caller.
  explicit BasePathController(std::shared_ptr<std::vector<BezierPointVector3>> points);
  explicit BasePathController(std::vector<BezierPointVector3> points);
  virtual ~BasePathController() = default;
  BasePathController(const BasePathController&) = delete;
  BasePathController& operator=(const BasePathController&) = delete;

  std::vector<BezierPointVector3>& points() { return *_points; }
  const std::vector<BezierPointVector3>& points() const { return *_points; }
  int Count() const { return static_cast<int>(_points->size()); }

  /// Seconds to travel the whole path.
  float totalMoveTime = 0.0f;
  std::vector<float> lengths;
  std::vector<float> segmentTime;
  std::vector<float> accumulatedTime;
  /// Elapsed travel time of the running traversal.
  float deltaTime = 0.0f;
  /// The current entry; it only moves forward until reset.
  int index = 0;
  bool rotate = false;
  /// Heading of the last move in the x-y plane, in degrees: +x gives 90, +y 180, -x 270, -y 0.
  float zDegree = 0.0f;

  engine::Vector3 GetPositionAtPoint(int pointIndex) const;

  /// A preview polyline of the path, `segment` steps per segment, and its planar length.
  virtual void GizmoPath(std::vector<engine::Vector3>& gizmoPath, float& length, int segment) = 0;
  /// The position on segment `index1` at parameter elapseTime / duration.
  virtual engine::Vector3 GetPosition(int index1, float elapseTime, float duration) const = 0;
  /// Prepares the timing tables for `speed` units per second; `segmentDividePerOne` is the Bezier kind's sample
  /// density. Fewer than two points or a speed of 0 or less is logged and leaves no path.
  virtual void SetUp(float speed, bool rotate1, int segmentDividePerOne);
  /// The position after advancing the traversal by `deltaTime1` seconds.
  virtual engine::Vector3 AddTime(float deltaTime1);
  /// Resumes the traversal nearest to `position`; the Bezier kind only.
  virtual void StartAtPosition(engine::Vector3 position) = 0;
  /// The position at travel parameter `t` (0 start, 1 end); the traversal is left untouched.
  virtual engine::Vector3 GetAtPosAtT(float t);
  /// Wraps the traversal round to the start, keeping the time past the end.
  virtual engine::Vector3 RepeatTimer();
  virtual engine::Vector3 ResetTimer();
  /// The length of segment `pathIndex`.
  virtual float GetLength(int pathIndex) const = 0;
  virtual bool IsFinish() const { return deltaTime >= totalMoveTime; }

 protected:
  /// False (logged) when the path cannot be set up.
  bool CanSetUp(float speed) const;
  /// Clears the tables and the traversal.
  void Clear(bool rotate1);
  /// The heading of a move from `from` to `to`.
  static float Heading(engine::Vector3 from, engine::Vector3 to);
  /// The first knot, or zero without points: where a path that could not be set up stands.
  engine::Vector3 Origin() const;
  /// The planar length of the polyline through GetPosition(i, k, 200) for k = 1 .. 199.
  float SampledLength(int i) const;

  engine::Vector3 _lastPosition;

 private:
  int Segments() const { return static_cast<int>(segmentTime.size()); }
  /// Segment `i` at `local` seconds into it; a segment of no time stands at its end.
  engine::Vector3 SegmentAt(int i, float local) const;

  std::shared_ptr<std::vector<BezierPointVector3>> _points;
};

}  // namespace tovan
