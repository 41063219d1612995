// PointSetting: a grid kind with the spacing between neighbouring cells.
#pragma once

#include "common/grid/PointType.h"
#include "common/grid/StoredRecord.h"
#include "platform/math/Vector2.h"

namespace tovan {

struct PointSetting {
  PointType pointType = PointType::Square;
  /// Spacing between neighbouring cells; Square uses x for columns and y for rows, the other kinds x alone.
  engine::Vector2 distance;

  using StoredSelf = PointSetting;
  template <class Self, class Visit>
  static void VisitStored(Self& self, Visit&& visit) {
    visit("pointType", self.pointType);
    visit("distance", self.distance);
  }
};

}  // namespace tovan
