// Spline: a chain of cubic Bezier curves through its knots, open or closed, evaluated by a normalised position t
// that is proportional to the distance along it (0 at the first knot, 1 at the end).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/rx/Observable.h"
#include "platform/spline/BezierCurve.h"
#include "platform/spline/BezierKnot.h"

namespace spline {

/// What changed in a spline.
enum class SplineModification : int {
  /// The knots were replaced as a whole.
  Default = 0,
  ClosedModified = 1,
  KnotModified = 2,
  KnotInserted = 3,
  KnotRemoved = 4,
};

class Spline;

/// One change of a spline's knots or closed flag.
struct SplineChange {
  /// The spline that changed: for comparing, or for reading within the delivery.
  const Spline* spline = nullptr;
  /// The knot written, inserted or removed; -1 when the change concerns the whole spline.
  int knotIndex = -1;
  SplineModification modification = SplineModification::Default;
};

/// A place on one curve of a spline: the curve's index and the curve's own parameter there.
struct CurvePosition {
  int curve = 0;
  float t = 0.0f;
};

class Spline {
 public:
  /// Arc length is measured along each curve at this many evenly spaced stretches, to turn distances into curve
  /// parameters.
  static constexpr int kLengthSamples = 30;

  Spline() = default;
  explicit Spline(std::vector<BezierKnot> knots, bool closed = false);

  int Count() const { return static_cast<int>(_knots.size()); }
  const std::vector<BezierKnot>& Knots() const { return _knots; }
  /// The knot at `index`; outside 0..Count()-1 throws std::out_of_range.
  const BezierKnot& operator[](int index) const;

  /// Every change of any spline, delivered at once, after the change (lengths are measured anew by then).
  static rx::Observable<SplineChange> Changed();

  /// Writing a knot or the closed flag tells the change listeners (see Changed).
  void SetKnot(int index, const BezierKnot& knot);
  void SetKnots(std::vector<BezierKnot> knots);
  void Add(const BezierKnot& knot);
  /// `index` may be Count() (append); beyond that throws std::out_of_range.
  void Insert(int index, const BezierKnot& knot);
  void RemoveAt(int index);
  void Clear();

  /// A closed spline has one more curve, from its last knot back to its first.
  bool Closed() const { return _closed; }
  void SetClosed(bool closed);

  int CurveCount() const;
  /// The curve from knot `index` to the next one; outside 0..CurveCount()-1 throws std::out_of_range.
  BezierCurve GetCurve(int index) const;
  float GetCurveLength(int index) const;
  float GetLength() const;

  /// Outside 0..1, t is clamped on an open spline and wraps on a closed one. A spline without knots gives zero
  /// vectors; one with a single knot gives that knot everywhere.
  engine::Vector3 EvaluatePosition(float t) const;
  /// The derivative along the curve at t (not normalised).
  engine::Vector3 EvaluateTangent(float t) const;
  /// The up vector: the knots' up (their rotation applied to +Y) blended along the curve and kept square to it.
  engine::Vector3 EvaluateUpVector(float t) const;

  /// Changes with every change of this spline (a copy shares it), so a holder of a copy can tell that it is stale.
  std::uint64_t Revision() const { return _revision; }

  CurvePosition SplineToCurveT(float t) const;
  float CurveToSplineT(CurvePosition position) const;

 private:
  struct CurveLengths {
    std::array<float, kLengthSamples + 1> cumulative{};
  };

  void NotifyChanged(int knotIndex, SplineModification modification);
  const std::vector<CurveLengths>& Lengths() const;
  float WrapOrClamp(float t) const;

  std::vector<BezierKnot> _knots;
  bool _closed = false;
  // Lengths are measured once after each change, on first use.
  mutable std::vector<CurveLengths> _lengths;
  mutable float _length = 0.0f;
  mutable bool _lengthsValid = false;
  std::uint64_t _revision = 0;
};

}  // namespace spline
