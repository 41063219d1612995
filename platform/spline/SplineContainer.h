// SplineContainer: the component that holds a scene object's splines (in its local space) and evaluates them in
// world space through the object's transform.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Observable.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplinePath.h"

namespace spline {

class SplineContainer : public engine::Behaviour {
 public:
  TOVAN_TYPE(SplineContainer, engine::Behaviour)

  /// Starts with one empty spline.
  SplineContainer();

  /// The first spline; one is added when there is none.
  spline::Spline& Spline();
  const spline::Spline& Spline() const;
  /// Replaces the first spline's knots and closed flag.
  void SetSpline(const spline::Spline& value);

  int SplineCount() const { return static_cast<int>(_splines.size()); }
  /// Outside 0..SplineCount()-1 throws std::out_of_range. The reference stays valid while the spline is held.
  spline::Spline& GetSpline(int index);
  const spline::Spline& GetSpline(int index) const;
  spline::Spline& AddSpline(spline::Spline value = {});
  void RemoveSplineAt(int index);

  /// Changes of this container's splines (a filter of Spline::Changed()); it ends its deliveries with the container.
  rx::Observable<SplineChange> Changed() const;
  /// True when `candidate` is one of this container's splines.
  bool Contains(const spline::Spline* candidate) const;

  /// A path over copies of all splines, in order, in local space. The copies are kept and made anew only after a
  /// spline has changed (or one was added or removed), so asking again costs nothing; the reference stays valid for
  /// the container's life and shows the splines as they were at the last call.
  const SplinePath& Path() const;

  /// The world positions of Path() at i / count, i = 0..count-1. They are kept and measured anew only when the
  /// splines, the count or the object's placement change, so a search that samples the path every frame costs no
  /// evaluation; the span stays valid until the next call.
  std::span<const engine::Vector3> SamplePath(int count) const;

  /// World-space evaluation of the first spline, of one spline, or of a path (of this container's splines).
  engine::Vector3 EvaluatePosition(float t) const { return EvaluatePosition(Spline(), t); }
  engine::Vector3 EvaluatePosition(int splineIndex, float t) const;
  engine::Vector3 EvaluatePosition(const spline::Spline& local, float t) const;
  engine::Vector3 EvaluatePosition(const SplinePath& local, float t) const;
  /// World-space tangents include the object's scale.
  engine::Vector3 EvaluateTangent(float t) const { return EvaluateTangent(Spline(), t); }
  engine::Vector3 EvaluateTangent(int splineIndex, float t) const;
  engine::Vector3 EvaluateTangent(const spline::Spline& local, float t) const;
  engine::Vector3 EvaluateTangent(const SplinePath& local, float t) const;
  /// World-space up vectors are unit length.
  engine::Vector3 EvaluateUpVector(float t) const { return EvaluateUpVector(Spline(), t); }
  engine::Vector3 EvaluateUpVector(int splineIndex, float t) const;
  engine::Vector3 EvaluateUpVector(const spline::Spline& local, float t) const;
  engine::Vector3 EvaluateUpVector(const SplinePath& local, float t) const;

  /// World-space lengths. The kept path's (Path()) is kept too, until the splines change or the object moves.
  float CalculateLength() const { return CalculateLength(Spline()); }
  float CalculateLength(int splineIndex) const;
  float CalculateLength(const spline::Spline& local) const;
  float CalculateLength(const SplinePath& local) const;

 private:
  template <class Local>
  engine::Vector3 WorldPosition(const Local& local, float t) const;
  template <class Local>
  engine::Vector3 WorldTangent(const Local& local, float t) const;
  template <class Local>
  engine::Vector3 WorldUp(const Local& local, float t) const;

  /// True when the kept path was made from the splines as they are now.
  bool PathIsCurrent() const;

  // Held by pointer, so references to a spline (and its identity in change events) survive adding more.
  std::vector<std::unique_ptr<spline::Spline>> _splines;
  // The kept path, with the identity and revision of each spline it copies.
  mutable SplinePath _path;
  mutable std::vector<std::pair<const spline::Spline*, std::uint64_t>> _pathSources;
  mutable bool _pathMade = false;
  mutable std::uint64_t _pathBuilds = 0;
  // What a kept measure of the path was taken on: the path build (0: none yet) and the object's placement.
  struct MeasuredOn {
    std::uint64_t pathBuild = 0;
    engine::Matrix4x4 placement;
    bool Is(std::uint64_t build, const engine::Matrix4x4& at) const { return pathBuild == build && placement == at; }
  };
  // The kept samples and the kept path's world length, each with what it was measured on.
  mutable std::vector<engine::Vector3> _samples;
  mutable MeasuredOn _samplesOn;
  mutable float _length = 0.0f;
  mutable MeasuredOn _lengthOn;
};

}  // namespace spline
