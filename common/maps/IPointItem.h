// IPointItem: something that lies at a grid cell, so a map can store it at its own cell.
#pragma once

#include "common/grid/Point.h"

namespace tovan {

class IPointItem {
 public:
  virtual ~IPointItem() = default;
  /// The cell at which the item lies.
  virtual tovan::Point Point() const = 0;
};

}  // namespace tovan
