// ISetPos: an item that places itself for a grid cell around a board centre.
#pragma once

#include "common/grid/PointParameter.h"
#include "platform/math/Vector3.h"

namespace tovan {

class ISetPos {
 public:
  virtual ~ISetPos() = default;
  virtual void SetPos(const PointParameter& point, engine::Vector3 centeredPoint) = 0;
};

}  // namespace tovan
