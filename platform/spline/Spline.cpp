// Spline: knot editing, curves, lengths, and evaluation by distance along the spline.
#include "platform/spline/Spline.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/engine/Statics.h"
#include "platform/math/IndexCheck.h"
#include "platform/rx/Subject.h"

namespace spline {
namespace {

using engine::Vector3;

/// Revisions are unique across all splines, so a spline that takes another's place never passes for it.
std::uint64_t NextRevision() {
  // Counted up before use, so the first revision is 1 and 0 is never handed out.
  static std::uint64_t last = 0;
  return ++last;
}

/// The curve parameter at which the curve's arc length reaches `distance`.
template <std::size_t N>
float ParameterAt(const std::array<float, N>& cumulative, float distance) {
  constexpr int kSegments = static_cast<int>(N) - 1;
  // The first entry beyond the distance ends the segment, so one step back is its start. With {0,
  // 2, 6} and distance 3, k is 1, along is 0.25 and the result is 1.25 / 2 = 0.625. The clamp
  // keeps distances outside the table on the first or last segment.
  auto above = std::upper_bound(cumulative.begin(), cumulative.end(), distance);
  int k = std::clamp(static_cast<int>(above - cumulative.begin()) - 1, 0, kSegments - 1);
  float span = cumulative[k + 1] - cumulative[k];
  // A segment without length answers with its start instead of dividing by zero.
  float along = span > 0.0f ? (distance - cumulative[k]) / span : 0.0f;
  return std::clamp((static_cast<float>(k) + along) / kSegments, 0.0f, 1.0f);
}

/// The arc length at curve parameter `t`.
template <std::size_t N>
float DistanceAt(const std::array<float, N>& cumulative, float t) {
  constexpr int kSegments = static_cast<int>(N) - 1;
  float scaled = std::clamp(t, 0.0f, 1.0f) * kSegments;
  // At t = 1 the product equals kSegments, and k + 1 would then read past the table. Otherwise
  // this undoes ParameterAt: 0.625 over {0, 2, 6} gives 1.25, so 2 + 4 * 0.25 = 3.
  int k = std::min(static_cast<int>(scaled), kSegments - 1);
  return cumulative[k] + (cumulative[k + 1] - cumulative[k]) * (scaled - static_cast<float>(k));
}

// The reference holds until the next reset, so callers fetch it anew for each use.
rx::Subject<SplineChange>& ChangeSubject() {
  static auto subject = std::make_unique<rx::Subject<SplineChange>>();
  // A reset drops every listener with the old subject.
  static engine::StaticReset reset([] { subject = std::make_unique<rx::Subject<SplineChange>>(); });
  return *subject;
}

}  // namespace

// One stream serves all splines; the pointer in each change tells which one it concerns.
rx::Observable<SplineChange> Spline::Changed() { return ChangeSubject().AsObservable(); }

Spline::Spline(std::vector<BezierKnot> knots, bool closed)
    : _knots(std::move(knots)), _closed(closed), _revision(NextRevision()) {}

// Read-only on purpose of the cache: an edit has to go through SetKnot, which drops the stored
// lengths and renews the revision.
const BezierKnot& Spline::operator[](int index) const {
  return _knots[static_cast<std::size_t>(engine::detail::CheckedIndex("Spline knot", index, Count()))];
}

void Spline::SetKnot(int index, const BezierKnot& knot) {
  _knots[static_cast<std::size_t>(engine::detail::CheckedIndex("Spline knot", index, Count()))] = knot;
  NotifyChanged(index, SplineModification::KnotModified);
}

void Spline::SetKnots(std::vector<BezierKnot> knots) {
  _knots = std::move(knots);
  // An index of -1 means that the change is not about a single knot.
  NotifyChanged(-1, SplineModification::Default);
}

void Spline::Add(const BezierKnot& knot) {
  _knots.push_back(knot);
  NotifyChanged(Count() - 1, SplineModification::KnotInserted);
}

void Spline::Insert(int index, const BezierKnot& knot) {
  // One more than the count is allowed, so that an index equal to Count() appends.
  engine::detail::CheckedIndex("Spline knot", index, Count() + 1);
  _knots.insert(_knots.begin() + index, knot);
  NotifyChanged(index, SplineModification::KnotInserted);
}

void Spline::RemoveAt(int index) {
  _knots.erase(_knots.begin() + engine::detail::CheckedIndex("Spline knot", index, Count()));
  // Reports the place the knot had: removing the last of three reports 2, which is no longer a
  // valid index.
  NotifyChanged(index, SplineModification::KnotRemoved);
}

void Spline::Clear() {
  _knots.clear();
  NotifyChanged(-1, SplineModification::Default);
}

void Spline::SetClosed(bool closed) {
  // Setting the same value keeps the lengths and the revision and raises no event.
  if (_closed == closed) return;
  _closed = closed;
  NotifyChanged(-1, SplineModification::ClosedModified);
}

// Four knots make three curves when open and four when closed, the extra one leading from the last
// knot to the first.
int Spline::CurveCount() const {
  if (Count() < 2) return 0;
  return _closed ? Count() : Count() - 1;
}

BezierCurve Spline::GetCurve(int index) const {
  engine::detail::CheckedIndex("Spline curve", index, CurveCount());
  auto from = static_cast<std::size_t>(index);
  // The remainder wraps just for the closing curve; in an open spline the next knot always exists.
  return BezierCurve::FromKnots(_knots[from], _knots[(from + 1) % _knots.size()]);
}

// Fills the cache on first use after a change. Each curve gets a table of running lengths at equal
// parameter steps, integrated piece by piece for accuracy; _length is their sum and is current
// only after this call.
const std::vector<Spline::CurveLengths>& Spline::Lengths() const {
  if (_lengthsValid) return _lengths;
  _lengths.resize(static_cast<std::size_t>(CurveCount()));
  _length = 0.0f;
  for (int c = 0; c < CurveCount(); ++c) {
    BezierCurve curve = GetCurve(c);
    auto& cumulative = _lengths[static_cast<std::size_t>(c)].cumulative;
    cumulative[0] = 0.0f;
    for (int k = 0; k < kLengthSamples; ++k) {
      float from = static_cast<float>(k) / kLengthSamples;
      float to = static_cast<float>(k + 1) / kLengthSamples;
      cumulative[static_cast<std::size_t>(k) + 1] =
          cumulative[static_cast<std::size_t>(k)] + curve.LengthBetween(from, to);
    }
    _length += cumulative.back();
  }
  _lengthsValid = true;
  return _lengths;
}

float Spline::GetCurveLength(int index) const {
  engine::detail::CheckedIndex("Spline curve", index, CurveCount());
  return Lengths()[static_cast<std::size_t>(index)].cumulative.back();
}

float Spline::GetLength() const {
  // Called for its effect of bringing _length up to date.
  Lengths();
  return _length;
}

float Spline::WrapOrClamp(float t) const {
  // NaN and infinity would otherwise pass through floor into the curve lookup.
  if (!std::isfinite(t)) return 0.0f;
  // On a closed spline 1.25 becomes 0.25 and -0.25 becomes 0.75; exactly 1 becomes 0, the same
  // point.
  if (_closed) return t - std::floor(t);
  return std::clamp(t, 0.0f, 1.0f);
}

CurvePosition Spline::SplineToCurveT(float t) const {
  const int curves = CurveCount();
  if (curves == 0) return {};
  t = WrapOrClamp(t);
  // Has to come before _length is read.
  const auto& lengths = Lengths();
  if (_length <= 0.0f) {
    // Every knot in one place: spread t evenly over the curves.
    float scaled = t * static_cast<float>(curves);
    int curve = std::min(static_cast<int>(scaled), curves - 1);
    return {curve, scaled - static_cast<float>(curve)};
  }
  // With curves of length 2 and 6, t = 0.5 is distance 4: past the first curve, so 2 into the
  // second.
  float distance = t * _length;
  for (int c = 0; c < curves; ++c) {
    const auto& cumulative = lengths[static_cast<std::size_t>(c)].cumulative;
    // The last curve takes whatever is left, as rounding may push the distance slightly past its
    // end.
    if (distance <= cumulative.back() || c == curves - 1) return {c, ParameterAt(cumulative, distance)};
    distance -= cumulative.back();
  }
  return {};
}

// The way back from SplineToCurveT: lengths before the curve plus the distance within it, over the
// whole. With lengths 2 and 6, a point 2 into the second curve gives 4 / 8 = 0.5.
float Spline::CurveToSplineT(CurvePosition position) const {
  const int curves = CurveCount();
  if (curves == 0) return 0.0f;
  int curve = std::clamp(position.curve, 0, curves - 1);
  const auto& lengths = Lengths();
  if (_length <= 0.0f) return (static_cast<float>(curve) + std::clamp(position.t, 0.0f, 1.0f)) / curves;
  float before = 0.0f;
  for (int c = 0; c < curve; ++c) before += lengths[static_cast<std::size_t>(c)].cumulative.back();
  return (before + DistanceAt(lengths[static_cast<std::size_t>(curve)].cumulative, position.t)) / _length;
}

Vector3 Spline::EvaluatePosition(float t) const {
  if (_knots.empty()) return Vector3::zero();
  // A single knot makes no curve, so its position answers for every t.
  if (CurveCount() == 0) return _knots.front().Position;
  CurvePosition at = SplineToCurveT(t);
  return GetCurve(at.curve).EvaluatePosition(at.t);
}

Vector3 Spline::EvaluateTangent(float t) const {
  if (CurveCount() == 0) return Vector3::zero();
  CurvePosition at = SplineToCurveT(t);
  // The derivative is by the curve's own parameter, so its length varies along the spline;
  // normalise it for a direction.
  return GetCurve(at.curve).EvaluateTangent(at.t);
}

Vector3 Spline::EvaluateUpVector(float t) const {
  if (_knots.empty()) return Vector3::zero();
  if (CurveCount() == 0) return _knots.front().Rotation * Vector3::up();
  CurvePosition at = SplineToCurveT(t);
  auto from = static_cast<std::size_t>(at.curve);
  Vector3 up = Vector3::Lerp(_knots[from].Rotation * Vector3::up(),
                             _knots[(from + 1) % _knots.size()].Rotation * Vector3::up(), at.t);
  Vector3 along = GetCurve(at.curve).EvaluateTangent(at.t).normalized();
  // Takes out the part of up that runs along the curve. Up (0, 1, 0) on a slope (0.6, 0.8, 0)
  // leaves (-0.48, 0.36, 0), normalised to (-0.8, 0.6, 0).
  Vector3 square = (up - along * Vector3::Dot(up, along)).normalized();
  // Up along the curve itself has no square part: keep the blended up then.
  return square == Vector3::zero() ? up.normalized() : square;
}

void Spline::NotifyChanged(int knotIndex, SplineModification modification) {
  // The lengths and revision are renewed before the event goes out, so a listener that asks for
  // the length gets the new one.
  _lengthsValid = false;
  _revision = NextRevision();
  ChangeSubject().OnNext({this, knotIndex, modification});
}

}  // namespace spline
