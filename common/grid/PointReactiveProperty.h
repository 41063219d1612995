// PointReactiveProperty: a reactive property holding a grid cell, or no cell while empty.
#pragma once

#include <optional>

#include "common/grid/Point.h"
#include "platform/rx/ReactiveProperty.h"

namespace tovan {

/// Subscribers hear the current cell (none while empty), then each change to another cell.
class PointReactiveProperty : public rx::ReactiveProperty<std::optional<Point>> {
 public:
  PointReactiveProperty() = default;
  /// Starts at a plain copy of `initialValue` (a payload record contributes only its cell).
  explicit PointReactiveProperty(const Point& initialValue) : ReactiveProperty(initialValue.Clone()) {}
};

}  // namespace tovan
