/*
 * Converts between cells and board-local positions, and turns drags and numeric directions into
 * unit steps and direction flags, without keeping state.
 */
#include "game/puzzle/BoardGeometry.h"

#include "platform/math/Mathf.h"

namespace Mobrix::BoardGeometry {

engine::Vector3 GetPos(const tovan::Point& cell, float snapDistance) {
  return {snapDistance * static_cast<float>(cell.col), 0.0f, snapDistance * static_cast<float>(cell.row)};
}

tovan::Point GetPoint(const engine::Vector3& localPosition, float snapDistance) {
  // With a snapDistance of 2, x = 2.9 gives 1.45 and so column 1; snapDistance must not be zero.
  return {engine::Mathf::RoundToInt(localPosition.x / snapDistance),
          engine::Mathf::RoundToInt(localPosition.z / snapDistance)};
}

tovan::Point ToNormalizedPoint(float dx, float dz, float threshold, bool isHorizontal) {
  // Movement across the axis is ignored: a horizontal vehicle dragged by (0.2, 5) with threshold
  // 0.5 gets the zero step.
  const float along = isHorizontal ? dx : dz;
  if (along > threshold) return isHorizontal ? tovan::Point::Right() : tovan::Point::Top();
  if (along < -threshold) return isHorizontal ? tovan::Point::Left() : tovan::Point::Bottom();
  return tovan::Point::Zero();
}

tovan::PointDirection ToPointDirection(const tovan::Point& step) {
  // Columns are tested first, so a diagonal step such as (1, 1) would read as Right.
  if (step.col > 0) return tovan::PointDirection::Right;
  if (step.col < 0) return tovan::PointDirection::Left;
  if (step.row > 0) return tovan::PointDirection::Top;
  if (step.row < 0) return tovan::PointDirection::Bottom;
  return tovan::PointDirection::None;
}

tovan::PointDirection FromBaseDirection(int baseDirection) {
  switch (baseDirection) {
    case 0:
      return tovan::PointDirection::Top;
    case 1:
      return tovan::PointDirection::Right;
    case 2:
      return tovan::PointDirection::Bottom;
    case 3:
      return tovan::PointDirection::Left;
    default:
      return tovan::PointDirection::None;
  }
}

}  // namespace Mobrix::BoardGeometry
