// BoardPlan: what the controller decides about a board from its data before it touches any view: which level items
// are built, the start-animation anchor, and the hint booster's way out.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/puzzle/ObjectKey.h"
#include "model/ValueRecords.h"
#include "platform/math/Vector3.h"

namespace Mobrix::BoardPlan {

/// Indexes of the items the board build makes: every non-vehicle, and every vehicle for `target` 0, else only the
/// `target`-th vehicle (counted from 1 in item order).
std::vector<std::size_t> BuiltItems(const std::vector<ObjectDescriptor>& items, int target);
/// The board position of the first item with the largest col + row; the zero vector for no items.
engine::Vector3 FurthestTopRight(const std::vector<ObjectDescriptor>& items, float snapDistance);
/// The first (vehicle index, base direction) by vehicle order, then Top, Right, Bottom, Left, keeping only the
/// directions on the vehicle's axis, for which `departable` holds; none when no vehicle can leave.
std::optional<tovan::IntInt> FindWayOut(const std::vector<int>& vehicleDirections,
                                        const std::function<bool(std::size_t vehicle, int direction)>& departable);
}  // namespace Mobrix::BoardPlan
