// ScenePositions: the installed parts.
#include "common/grid/ScenePositions.h"

namespace tovan {

engine::Vector3 ScenePositions::CellPosition(const Point& cell) const {
  // An uninstalled function and one that returns no position both end in the same fallback, the
  // cell's own GetPos.
  std::optional<engine::Vector3> placed = cellPosition ? cellPosition(cell) : std::nullopt;
  return placed ? *placed : cell.GetPos();
}

ScenePositions& ScenePositions::Current() {
  static ScenePositions positions;
  return positions;
}

}  // namespace tovan
