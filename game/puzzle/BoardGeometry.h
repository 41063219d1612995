// BoardGeometry: the puzzle board's cell arithmetic (cell to board position and back) and the reading of a drag as a
// one-cell step along a vehicle's axis.
#pragma once

#include "common/grid/Point.h"
#include "common/grid/PointDirection.h"
#include "platform/math/Vector3.h"

namespace Mobrix::BoardGeometry {

/// (snapDistance * col, 0, snapDistance * row): col grows along +x (Right), row along +z (Top).
engine::Vector3 GetPos(const tovan::Point& cell, float snapDistance);
/// The cell of a board-local position, each axis rounded half to even; the inverse of GetPos.
tovan::Point GetPoint(const engine::Vector3& localPosition, float snapDistance);
/// A drag of (dx, dz) on the drag plane as a unit step: along x for a horizontal vehicle, along z otherwise, only
/// past `threshold` (strictly); Point::Zero when the drag has not passed it along the axis.
tovan::Point ToNormalizedPoint(float dx, float dz, float threshold, bool isHorizontal);
/// A unit step as its direction flag: Right 2, Left 8, Top 1, Bottom 4; None for the zero step.
tovan::PointDirection ToPointDirection(const tovan::Point& step);
/// A base direction (0 Top, 1 Right, 2 Bottom, 3 Left) as its flag; None for any other value.
tovan::PointDirection FromBaseDirection(int baseDirection);
/// Directions 1 and 3 lie along x.
constexpr bool IsHorizontal(int baseDirection) { return baseDirection == 1 || baseDirection == 3; }

}  // namespace Mobrix::BoardGeometry
