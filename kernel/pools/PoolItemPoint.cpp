// PoolItemPoint: placement at a cell.
#include "kernel/pools/PoolItemPoint.h"

#include "common/grid/ScenePositions.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"

namespace tovan {

// Keeps a copy of the cell and derives the world position from it, so a later change to adjustPos
// shows only after UpdatePos runs again.
void PoolItemPoint::SetPoint(const tovan::Point& point) {
  _point = point.Clone();
  UpdatePos();
}

void PoolItemPoint::UpdatePos() {
  const engine::Vector3 cell = ScenePositions::Current().CellPosition(_point);
  transform()->SetPosition(cell + adjustPos);
}

void PoolItemPoint::Log() const { engine::Debug::Log(_point.ToString()); }

}  // namespace tovan
