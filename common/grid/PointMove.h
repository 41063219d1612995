// PointMove: a scheduled move of something on the board to a cell.
#pragma once

#include <optional>

#include "common/grid/Point.h"
#include "platform/core/EnumTable.h"

namespace tovan {

TOVAN_ENUM(PointMoveType, int, Instant = 0, FromCurrentPosition = 1, Normal = 2)

class PointMove {
 public:
  /// Start cell; none by default.
  std::optional<Point> From;
  Point To;
  PointMoveType MoveType = PointMoveType::Instant;
  /// Seconds before the move.
  float Delay = 0.0f;

  PointMove() = default;
  explicit PointMove(const Point& to, PointMoveType moveType = PointMoveType::Instant)
      : To(to.Clone()), MoveType(moveType) {}
};

}  // namespace tovan
