// PoolItemPoint: placement at a cell.
#include "common/pools/PoolItemPoint.h"

#include "game/framework/BaseGameController.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"

namespace tovan {

void PoolItemPoint::SetPoint(const tovan::Point& point) {
  // The clone is kept so that the item holds its own point.
  _point = point.Clone();
  UpdatePos();
}

void PoolItemPoint::UpdatePos() {
  tovan::BaseGameController* controller = BaseGameController();
  // Without a controller the point's own position serves as the cell; adjustPos is added in either
  // case.
  const engine::Vector3 cell = controller ? controller->GetPos(_point) : _point.GetPos();
  transform()->SetPosition(cell + adjustPos);
}

void PoolItemPoint::Log() const { engine::Debug::Log(_point.ToString()); }

}  // namespace tovan
