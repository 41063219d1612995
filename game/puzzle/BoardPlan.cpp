#include "game/puzzle/BoardPlan.h"

#include "game/puzzle/BoardGeometry.h"
#include "game/puzzle/SplineExtensions.h"
#include "platform/spline/SplineContainer.h"

namespace Mobrix::BoardPlan {

std::vector<std::size_t> BuiltItems(const std::vector<ObjectDescriptor>& items, int target) {
  std::vector<std::size_t> built;
  built.reserve(items.size());
  int vehicleNumber = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].type == ObjectType::Car) {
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
      if (BoardGeometry::IsHorizontal(direction) != horizontal) continue;
      if (departable(i, direction)) return tovan::IntInt{static_cast<int>(i), direction};
    }
  }
  return std::nullopt;
}

std::vector<engine::Vector3> UpstreamProbePoints(const spline::SplineContainer& road, const engine::Vector3& position) {
  const float length = road.CalculateLength();
  if (!(length > 0.0f)) return {};
  engine::Vector3 nearest;
  float t = 0.0f;
  SplineExtensions::GetNearest(road, position, nearest, t, 1000);
  std::vector<engine::Vector3> points;
  points.reserve(std::size(kProbeOffsets));
  // The spline itself wraps parameters below 0 on a closed road and clamps them on an open one.
  for (const float back : kProbeOffsets) points.push_back(road.EvaluatePosition(t - back / length));
  return points;
}

}  // namespace Mobrix::BoardPlan
