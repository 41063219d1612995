/*
 * Decides whether a vehicle may join the road without meeting traffic. Upstream turns the joining
 * position into three road points behind it, and IsBusy then looks for vehicles around those
 * points each time it is called. The points are fixed when the probe is made, so a new joining
 * position needs a new probe.
 */
#include "game/puzzle/CheckPoint.h"

#include <cmath>

#include "game/puzzle/SplineExtensions.h"
#include "game/puzzle/VehicleView.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"

namespace Mobrix {

CheckPoint::CheckPoint(const std::array<engine::Vector3, 3>& positions, VehicleView* parent, int layer)
    : Positions(positions), Parent(parent), Layer(layer) {}

CheckPoint CheckPoint::Upstream(const spline::SplineContainer& road, VehicleView* parent,
                                const engine::Vector3& position) {
  engine::Vector3 nearest;
  float t = 0.0f;
  SplineExtensions::GetNearest(road, position, nearest, t, 1000);
  const spline::SplinePath& path = road.Path();
  const float length = road.CalculateLength(path);
  const bool closed = path.Closed();
  constexpr std::array<float, 3> kBack{0.5f, 2.5f, 3.5f};
  std::array<engine::Vector3, 3> positions{};
  for (std::size_t i = 0; i < kBack.size(); ++i) {
    // Distances become road fractions by dividing by the length; a zero length would divide by
    // zero, so t is kept. On a road 10 long with t = 0.1, the points lie at 0.05, -0.15 and -0.25.
    // A closed road wraps the last two to 0.85 and 0.75, an open one holds them at 0.
    float at = length > 0.0f ? t - kBack[i] / length : t;
    if (at < 0.0f) at = closed ? at - std::floor(at) : 0.0f;
    positions[i] = road.EvaluatePosition(path, at);
  }
  // The vehicle layer's own bit: only vehicles can be traffic.
  return CheckPoint(positions, parent, engine::LayerMask::GetMask("vehicle"));
}

bool CheckPoint::IsBusy() {
  const engine::Vector3 halfSize(0.8f, 0.8f, 0.8f);
  for (const engine::Vector3& position : Positions) {
    const int count =
        engine::Physics::OverlapBoxNonAlloc(position, halfSize, _rayCastDir, engine::Quaternion::identity(), Layer);
    // Only the first `count` entries belong to this box; the buffer is shared by all three probes,
    // and the rest may be left from an earlier one.
    for (int i = 0; i < count; ++i) {
      const auto* vehicle = _rayCastDir[static_cast<std::size_t>(i)]->GetComponent<VehicleView>();
      if (vehicle != nullptr && vehicle != Parent.Get() && vehicle->OnTheRoad()) return true;
    }
  }
  return false;
}

}  // namespace Mobrix
