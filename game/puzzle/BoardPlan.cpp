/*
 * Pure decisions on level data: the functions read descriptors and directions, keep no state and
 * touch no view, so each can be called alone and in any order. Cells become positions only through
 * BoardGeometry, and whether a vehicle can leave is asked of the caller's `departable`.
 */
#include "game/puzzle/BoardPlan.h"

#include "game/puzzle/BoardGeometry.h"

namespace Mobrix::BoardPlan {

// The indexes come back ascending and refer to `items`, so they hold only while that list keeps
// its order.
std::vector<std::size_t> BuiltItems(const std::vector<ObjectDescriptor>& items, int target) {
  std::vector<std::size_t> built;
  built.reserve(items.size());
  int vehicleNumber = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].type == ObjectType::Car) {
      // Counted before the filter, so skipped vehicles still use up a number. With target 2 and
      // items car, non-car, car, the first car is 1 and is skipped, and the result is {1, 2}.
      ++vehicleNumber;
      if (target != 0 && target != vehicleNumber) continue;
    }
    built.push_back(i);
  }
  return built;
}

engine::Vector3 FurthestTopRight(const std::vector<ObjectDescriptor>& items, float snapDistance) {
  const ObjectDescriptor* furthest = nullptr;
  for (const ObjectDescriptor& item : items) {
    // The strict comparison keeps the earlier item on a tie: sums 3, 5, 5 give the second item.
    if (!furthest || item.position.col + item.position.row > furthest->position.col + furthest->position.row) {
      furthest = &item;
    }
  }
  return furthest ? BoardGeometry::GetPos(furthest->position, snapDistance) : engine::Vector3::zero();
}

std::optional<tovan::IntInt> FindWayOut(const std::vector<int>& vehicleDirections,
                                        const std::function<bool(std::size_t vehicle, int direction)>& departable) {
  for (std::size_t i = 0; i < vehicleDirections.size(); ++i) {
    const bool horizontal = BoardGeometry::IsHorizontal(vehicleDirections[i]);
    for (int direction = 0; direction < 4; ++direction) {
      // Off-axis directions are dropped before `departable` is asked, and the search ends at its
      // first yes, so later vehicles are not probed at all.
      if (BoardGeometry::IsHorizontal(direction) != horizontal) continue;
      if (departable(i, direction)) return tovan::IntInt{static_cast<int>(i), direction};
    }
  }
  return std::nullopt;
}

}  // namespace Mobrix::BoardPlan
