/*
 * Computes the offset that centres a board whose cell (0, 0) sits at the origin: minus half the
 * position of its last column and row, with z = 0. The other overloads unpack their arguments and
 * end in the first one.
 */
#include "common/grid/PointGetPosition.h"

#include <algorithm>

#include "common/grid/Point.h"

namespace tovan::PointGetPosition {

engine::Vector3 GetBoardCenteredPosition(PointType pointType, int totalCols, int totalRows, float distanceX,
                                         float distanceY) {
  // The last index is count - 1, so five columns ending at x = 4 give -2. A count of 0 or less is
  // treated like 1.
  const float x = Point(std::max(totalCols - 1, 0), 0).GetPos(pointType, distanceX).x;
  const float y = Point(0, std::max(totalRows - 1, 0)).GetPos(pointType, distanceY).y;
  return {-0.5f * x, -0.5f * y, 0.0f};
}

engine::Vector3 GetBoardCenteredPosition(PointType pointType, engine::Vector2Int size, float distanceX,
                                         float distanceY) {
  return GetBoardCenteredPosition(pointType, size.x, size.y, distanceX, distanceY);
}

engine::Vector3 GetBoardCenteredPosition(PointType pointType, engine::Vector2Int size, engine::Vector2 distance) {
  return GetBoardCenteredPosition(pointType, size.x, size.y, distance.x, distance.y);
}

engine::Vector3 GetBoardCenteredPosition(const PointSetting& setting, engine::Vector2Int size) {
  return GetBoardCenteredPosition(setting.pointType, size, setting.distance);
}

}  // namespace tovan::PointGetPosition
