// PointGetPosition: the offset that centres a board of cells on the origin.
#pragma once

#include "common/grid/PointSetting.h"
#include "common/grid/PointType.h"
#include "common/maps/Array2D.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"

namespace tovan::PointGetPosition {

/// Minus half the position of the last column along x and of the last row along y (z = 0); an empty board gives
/// (0, 0, 0).
engine::Vector3 GetBoardCenteredPosition(PointType pointType, int totalCols, int totalRows, float distanceX,
                                         float distanceY);
/// size.x columns and size.y rows.
engine::Vector3 GetBoardCenteredPosition(PointType pointType, engine::Vector2Int size, float distanceX,
                                         float distanceY);
engine::Vector3 GetBoardCenteredPosition(PointType pointType, engine::Vector2Int size, engine::Vector2 distance);
engine::Vector3 GetBoardCenteredPosition(const PointSetting& setting, engine::Vector2Int size);
/// The map's dimensions are the board.
template <class T>
engine::Vector3 GetBoardCenteredPosition(PointType pointType, const Array2D<T>& map, float distanceX, float distanceY) {
  return GetBoardCenteredPosition(pointType, map.cols(), map.rows(), distanceX, distanceY);
}

}  // namespace tovan::PointGetPosition
