// BoardPlan: what the controller decides about a board from its data before it touches any view: which level items
// are built, the start-animation anchor, the hint booster's way out and the road probe's points.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "economy/model/ValueRecords.h"
#include "game/puzzle/ObjectKey.h"
#include "platform/math/Vector3.h"

namespace spline {
class SplineContainer;
}

namespace Mobrix::BoardPlan {

/// Road length before the joining point at which the road probe looks for traffic.
inline constexpr float kProbeOffsets[3] = {0.5f, 2.5f, 3.5f};

/// Indexes of the items the board build makes: every non-vehicle, and every vehicle for `target` 0, else only the
/// `target`-th vehicle (counted from 1 in item order).
std::vector<std::size_t> BuiltItems(const std::vector<ObjectDescriptor>& items, int target);
/// The board position of the first item with the largest col + row; the zero vector for no items.
engine::Vector3 FurthestTopRight(const std::vector<ObjectDescriptor>& items, float snapDistance);
/// The first (vehicle index, base direction) by vehicle order, then Top, Right, Bottom, Left, keeping only the
/// directions on the vehicle's axis, for which `departable` holds; none when no vehicle can leave.
std::optional<tovan::IntInt> FindWayOut(const std::vector<int>& vehicleDirections,
                                        const std::function<bool(std::size_t vehicle, int direction)>& departable);
/// The road points 0.5, 2.5 and 3.5 units upstream of the road point nearest to `position` (1000 samples); past the
/// road's start a closed road wraps and an open one stops at its start. Empty for a road of no length.
std::vector<engine::Vector3> UpstreamProbePoints(const spline::SplineContainer& road, const engine::Vector3& position);

}  // namespace Mobrix::BoardPlan
