// PoolItemPoint: a pooled view that stands at a grid cell, placed where the game controller puts that cell.
#pragma once

#include "common/grid/Point.h"
#include "common/maps/IPointItem.h"
#include "kernel/pools/PoolItem.h"
#include "platform/math/Vector3.h"

namespace tovan {

class PoolItemPoint : public PoolItem, public IPointItem {
 public:
  TOVAN_TYPE(PoolItemPoint, PoolItem)

  /// Added to the cell's position.
  engine::Vector3 adjustPos;

  tovan::Point Point() const override { return _point; }
  /// Stores the cell and moves there.
  virtual void SetPoint(const tovan::Point& point);
  /// World position := the game controller's position of the cell (the cell's grid position without a
  /// controller) + adjustPos.
  void UpdatePos();
  /// Prints the cell.
  void Log() const;

 private:
  tovan::Point _point;
};

}  // namespace tovan
