// SplineData: splines kept as plain records (knots with Euler rotations) so that road and lane shapes can be saved,
// turned, mirrored and reversed as level-design data, and the tool that copies a spline between containers.
#pragma once

#include <vector>

#include "common/grid/LazySequence.h"
#include "common/grid/StoredRecord.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/spline/BezierKnot.h"
#include "platform/spline/SplineContainer.h"

namespace Mobrix {

/// One knot: its position, its rotation as Euler angles in degrees and its two tangents (in the knot's frame).
struct KnotData {
  engine::Vector3 position;
  engine::Vector3 rotation;
  engine::Vector3 tangleIn;
  engine::Vector3 tangleOut;

  KnotData() = default;
  KnotData(engine::Vector3 position, engine::Vector3 rotation, engine::Vector3 tangleIn, engine::Vector3 tangleOut)
      : position(position), rotation(rotation), tangleIn(tangleIn), tangleOut(tangleOut) {}

  /// The knot facing the other way along the spline: its yaw turned by 180 degrees.
  KnotData Reverse() const;
  /// A quarter turn about the vertical axis onto the ground: (x, y, z) becomes (z, 0, -x), the yaw loses 90
  /// degrees and both tangents are negated. Four turns give back the knot on the ground with its yaw 360 lower.
  KnotData Rotate90() const;
  /// Mirrored across the plane x = 0 onto the ground: the position becomes (-x, 0, z), the rotation the mirrored
  /// rotation's Euler angles (each in [0, 360)); the tangents stay.
  KnotData Flip() const;

  bool operator==(const KnotData&) const = default;

  using StoredSelf = KnotData;
  template <class Self, class Visit>
  static void VisitStored(Self& self, Visit&& visit) {
    visit("position", self.position);
    visit("rotation", self.rotation);
    visit("tangleIn", self.tangleIn);
    visit("tangleOut", self.tangleOut);
  }
};

/// The knots of one spline, in order.
struct SplineData {
  std::vector<KnotData> knots;

  /// A new record running the other way: the knots last to first, each reversed.
  SplineData Reverse() const;
  /// The knots of Reverse(), produced as they are read.
  tovan::LazySequence<KnotData> ReverseData() const;

  using StoredSelf = SplineData;
  template <class Self, class Visit>
  static void VisitStored(Self& self, Visit&& visit) {
    visit("knots", self.knots);
  }
};

/// Several splines; the first is the one most tools edit.
struct SplineSerializeData {
  std::vector<SplineData> splines;

  /// The knots of the first spline; a missing first spline is made empty first.
  std::vector<KnotData>& Spline();
  void SetSpline(std::vector<KnotData> knots) { Spline() = std::move(knots); }

  using StoredSelf = SplineSerializeData;
  template <class Self, class Visit>
  static void VisitStored(Self& self, Visit&& visit) {
    visit("splines", self.splines);
  }
};

namespace SplineToolHelper {
/// A new knot with the same position and tangents and the default rotation.
spline::BezierKnot Clone(const spline::BezierKnot& knot);
}  // namespace SplineToolHelper

/// A range of knot indexes.
struct SplineKnotCut {
  int takeFrom = 0;
  int takeTo = 0;
};

/// Copies the first spline of one container into another, knot by knot (rotations dropped).
class SplineToolCreator : public tovan::BaseFrameworkView {
 public:
  TOVAN_TYPE(SplineToolCreator, tovan::BaseFrameworkView)

  /// The source.
  engine::Ref<spline::SplineContainer> splineContainer;
  /// The target.
  engine::Ref<spline::SplineContainer> thisContainer;
  int testCreate = 0;
  std::vector<std::vector<spline::BezierKnot>> knotLists;
  std::vector<SplineKnotCut> knotCuts;

  /// The target's first spline becomes an open copy of the source's first spline. `n`, `knotLists` and `knotCuts`
  /// take no part. Does nothing (with an error line) while either container is missing.
  void Create(int n);
};

}  // namespace Mobrix
