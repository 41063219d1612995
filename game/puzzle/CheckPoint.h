// CheckPoint: the road probe of a vehicle waiting to join the road: three points upstream of where it joins.
#pragma once

#include <array>

#include "platform/engine/Ref.h"
#include "platform/engine/physics/Collider.h"
#include "platform/math/Vector3.h"
#include "platform/spline/SplineContainer.h"

namespace Mobrix {

class VehicleView;

class CheckPoint {
 public:
  /// Probe positions on the road; a fixed three, so a probe is made without the heap.
  std::array<engine::Vector3, 3> Positions{};
  /// The waiting vehicle, which never counts as traffic.
  engine::Ref<VehicleView> Parent;
  /// Layer mask of the probe.
  int Layer = 0;

  CheckPoint() = default;
  CheckPoint(const std::array<engine::Vector3, 3>& positions, VehicleView* parent, int layer);

  /// The probe of `parent` about to join `road` at `position`: the road points 0.5, 2.5 and 3.5 units upstream of
  /// the nearest of 1000 samples, where approaching traffic comes from, watching the vehicle layer. Before the
  /// road's start the points stay on its start (an open road) or come round from its end (a closed one).
  static CheckPoint Upstream(const spline::SplineContainer& road, VehicleView* parent, const engine::Vector3& position);

  /// True when another vehicle already on the road stands within 0.8 of any probe position (the first ten colliders
  /// of each box are seen).
  bool IsBusy();

 private:
  std::array<engine::Collider*, 10> _rayCastDir{};
};

}  // namespace Mobrix
