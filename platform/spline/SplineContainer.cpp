// SplineContainer: spline bookkeeping and world-space evaluation.
#include "platform/spline/SplineContainer.h"

#include "platform/engine/Transform.h"
#include "platform/math/IndexCheck.h"
#include "platform/spline/SplineUtility.h"

namespace spline {

using engine::Vector3;

// Holds the object's splines and evaluates them in their local space, then carries each result
// into world space through the transform. The overloads taking an index, a spline or a path all
// end in the same three templates. Path() keeps copies of the splines until their number, identity
// or revision differs. SamplePath() and CalculateLength() keep measures on top of it, each valid
// for one path build and one placement matrix.
SplineContainer::SplineContainer() { _splines.push_back(std::make_unique<spline::Spline>()); }

// RemoveSplineAt can leave the container empty, so the first spline is made here on demand.
Spline& SplineContainer::Spline() {
  if (_splines.empty()) _splines.push_back(std::make_unique<spline::Spline>());
  return *_splines.front();
}

// Goes through the non-const overload, so a const call may also add the missing spline, which
// makes a kept path out of date.
const Spline& SplineContainer::Spline() const { return const_cast<SplineContainer*>(this)->Spline(); }

void SplineContainer::SetSpline(const spline::Spline& value) {
  spline::Spline& first = Spline();
  // Written in place, so references to the first spline stay valid. Listeners told of the new
  // knots still see the old closed flag, as that is set afterwards.
  first.SetKnots(value.Knots());
  first.SetClosed(value.Closed());
}

Spline& SplineContainer::GetSpline(int index) {
  return *_splines[static_cast<std::size_t>(
      engine::detail::CheckedIndex("SplineContainer spline", index, SplineCount()))];
}

const Spline& SplineContainer::GetSpline(int index) const {
  return const_cast<SplineContainer*>(this)->GetSpline(index);
}

Spline& SplineContainer::AddSpline(spline::Spline value) {
  _splines.push_back(std::make_unique<spline::Spline>(std::move(value)));
  return *_splines.back();
}

void SplineContainer::RemoveSplineAt(int index) {
  // Destroys the spline, so references to it end here and later indices move down by one. No
  // SplineChange is sent; Path() notices by the count.
  _splines.erase(_splines.begin() + engine::detail::CheckedIndex("SplineContainer spline", index, SplineCount()));
}

rx::Observable<SplineChange> SplineContainer::Changed() const {
  // The filter may be called after the container is gone, so it holds a Ref and tests it rather
  // than a bare pointer. Membership is tested at each delivery, so splines added after subscribing
  // count too.
  return Spline::Changed().Where([self = engine::Ref<const SplineContainer>(this)](const SplineChange& change) {
    const SplineContainer* container = self.Get();
    return container && container->Contains(change.spline);
  });
}

bool SplineContainer::Contains(const spline::Spline* candidate) const {
  for (const auto& s : _splines) {
    // Compared by address only: a copy with equal knots, such as one in Path(), is not contained.
    if (s.get() == candidate) return true;
  }
  return false;
}

bool SplineContainer::PathIsCurrent() const {
  // The flag tells a path never made from one made of no splines, where both lists are empty.
  if (!_pathMade || _pathSources.size() != _splines.size()) return false;
  for (std::size_t i = 0; i < _splines.size(); ++i) {
    if (_pathSources[i].first != _splines[i].get() || _pathSources[i].second != _splines[i]->Revision()) return false;
  }
  return true;
}

const SplinePath& SplineContainer::Path() const {
  if (PathIsCurrent()) return _path;
  std::vector<spline::Spline> copies;
  copies.reserve(_splines.size());
  _pathSources.clear();
  for (const auto& s : _splines) {
    copies.push_back(*s);
    // Measured now, so evaluating the kept path never has to allocate.
    copies.back().GetLength();
    // Records the held spline, not the copy, because PathIsCurrent compares against the addresses
    // in _splines.
    _pathSources.emplace_back(s.get(), s->Revision());
  }
  _path = SplinePath(std::move(copies));
  _pathMade = true;
  // Counted up with every build, so the first is 1 and a MeasuredOn still at 0 never matches.
  ++_pathBuilds;
  return _path;
}

std::span<const Vector3> SplineContainer::SamplePath(int count) const {
  // Must come before the check below: it may rebuild the path and so move _pathBuilds.
  const SplinePath& path = Path();
  const engine::Matrix4x4 placement = transform()->localToWorldMatrix();
  // A count of zero or less gives an empty span, and the division by count is never reached.
  const std::size_t size = count > 0 ? static_cast<std::size_t>(count) : 0;
  if (_samples.size() != size || !_samplesOn.Is(_pathBuilds, placement)) {
    _samples.resize(size);
    // The placement read once for all samples, as EvaluatePosition would read it for each.
    for (std::size_t i = 0; i < size; ++i) {
      // With count 4 the samples lie at t = 0, 0.25, 0.5 and 0.75; the end at t = 1 is not among
      // them.
      _samples[i] =
          placement.MultiplyPoint3x4(path.EvaluatePosition(static_cast<float>(i) / static_cast<float>(count)));
    }
    _samplesOn = {_pathBuilds, placement};
  }
  return _samples;
}

template <class Local>
Vector3 SplineContainer::WorldPosition(const Local& local, float t) const {
  return transform()->TransformPoint(local.EvaluatePosition(t));
}

template <class Local>
Vector3 SplineContainer::WorldTangent(const Local& local, float t) const {
  return transform()->TransformVector(local.EvaluateTangent(t));
}

template <class Local>
Vector3 SplineContainer::WorldUp(const Local& local, float t) const {
  return transform()->TransformDirection(local.EvaluateUpVector(t)).normalized();
}

Vector3 SplineContainer::EvaluatePosition(int splineIndex, float t) const {
  return WorldPosition(GetSpline(splineIndex), t);
}
Vector3 SplineContainer::EvaluatePosition(const spline::Spline& local, float t) const {
  return WorldPosition(local, t);
}
Vector3 SplineContainer::EvaluatePosition(const SplinePath& local, float t) const { return WorldPosition(local, t); }

Vector3 SplineContainer::EvaluateTangent(int splineIndex, float t) const {
  return WorldTangent(GetSpline(splineIndex), t);
}
Vector3 SplineContainer::EvaluateTangent(const spline::Spline& local, float t) const { return WorldTangent(local, t); }
Vector3 SplineContainer::EvaluateTangent(const SplinePath& local, float t) const { return WorldTangent(local, t); }

Vector3 SplineContainer::EvaluateUpVector(int splineIndex, float t) const { return WorldUp(GetSpline(splineIndex), t); }
Vector3 SplineContainer::EvaluateUpVector(const spline::Spline& local, float t) const { return WorldUp(local, t); }
Vector3 SplineContainer::EvaluateUpVector(const SplinePath& local, float t) const { return WorldUp(local, t); }

float SplineContainer::CalculateLength(int splineIndex) const { return CalculateLength(GetSpline(splineIndex)); }
float SplineContainer::CalculateLength(const spline::Spline& local) const {
  return spline::CalculateLength(local, transform()->localToWorldMatrix());
}
float SplineContainer::CalculateLength(const SplinePath& local) const {
  const engine::Matrix4x4 placement = transform()->localToWorldMatrix();
  // Recognised by address, so a copy of the kept path is measured on every call. The kept path is
  // taken as last built: call Path() first to have later spline changes included.
  if (&local != &_path) return spline::CalculateLength(local, placement);
  // The kept path's length, measured anew when the path is made again or the object moves: a road is measured at
  // every vehicle's departure, and its measure walks every curve.
  if (!_lengthOn.Is(_pathBuilds, placement)) {
    _length = spline::CalculateLength(_path, placement);
    _lengthOn = {_pathBuilds, placement};
  }
  return _length;
}

}  // namespace spline
