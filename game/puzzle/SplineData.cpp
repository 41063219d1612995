/*
 * Derives turned, mirrored and reversed knots as new records, leaving the source untouched, and
 * copies live splines between containers. Reverse builds its list by running the lazy ReverseData
 * to its end.
 */
#include "game/puzzle/SplineData.h"

#include "common/math/RotateExtensions.h"
#include "platform/core/Log.h"
#include "platform/math/Quaternion.h"

namespace Mobrix {

// The tangents are stored in the knot's frame, so the new yaw swings them too. The yaw is not
// wrapped: 270 becomes 450.
KnotData KnotData::Reverse() const {
  KnotData knot = *this;
  knot.rotation.y += 180.0f;
  return knot;
}

KnotData KnotData::Rotate90() const {
  KnotData knot = *this;
  knot.position = {position.z, 0.0f, -position.x};
  knot.rotation.y -= 90.0f;
  knot.tangleIn = -tangleIn;
  knot.tangleOut = -tangleOut;
  return knot;
}

KnotData KnotData::Flip() const {
  KnotData knot = *this;
  knot.position = {-position.x, 0.0f, position.z};
  knot.rotation = tovan::RotateExtensions::MirrorOnXAxis(engine::Quaternion::Euler(rotation)).eulerAngles();
  return knot;
}

SplineData SplineData::Reverse() const { return SplineData{ReverseData().ToList()}; }

tovan::LazySequence<KnotData> SplineData::ReverseData() const {
  // The sequence reads this record's knots as it is enumerated; the record must outlive it.
  return tovan::LazySequence<KnotData>([this]() -> tovan::Generator<KnotData> {
    for (auto it = knots.rbegin(); it != knots.rend(); ++it) co_yield it->Reverse();
  });
}

// The reference points into the splines vector, so growing that vector invalidates it.
std::vector<KnotData>& SplineSerializeData::Spline() {
  if (splines.empty()) splines.emplace_back();
  return splines.front().knots;
}

spline::BezierKnot SplineToolHelper::Clone(const spline::BezierKnot& knot) {
  return spline::BezierKnot(knot.Position, knot.TangentIn, knot.TangentOut);
}

void SplineToolCreator::Create(int /*n*/) {
  if (!splineContainer || !thisContainer) {
    engine::Debug::LogError("SplineToolCreator: set both containers before Create", this);
    return;
  }
  // Built aside and set at the end, so reading the source is over before the target changes, even
  // when both are one container.
  spline::Spline copy;
  for (const spline::BezierKnot& knot : splineContainer->Spline().Knots()) copy.Add(SplineToolHelper::Clone(knot));
  copy.SetClosed(false);
  thisContainer->SetSpline(copy);
}

}  // namespace Mobrix
