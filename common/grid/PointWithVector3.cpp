// PointWithVector3: records placed by the running game.
#include "common/grid/PointWithVector3.h"

#include "common/grid/ScenePositions.h"

namespace tovan {

PointWithVector3 PointWithVector3::Create2(int c, int r) {
  const Point cell(c, r);
  return {cell, ScenePositions::Current().CellPosition(cell)};
}

}  // namespace tovan
