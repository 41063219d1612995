// ListPoint and ListPointPoint: hand-made lists of cells with their values and one shared parameter, as the editor
// keeps them; ListVector3, a plain list of positions; ListPointType, how an editor attribute reads a point list.
#pragma once

#include <vector>

#include "common/grid/CustomParameter.h"
#include "common/grid/PointExtension.h"
#include "common/grid/PointParameter.h"
#include "common/grid/PointPoint.h"
#include "common/grid/StoredRecord.h"
#include "platform/core/EnumTable.h"
#include "platform/math/Vector3.h"

namespace tovan {

TOVAN_ENUM(ListPointType, int, Relative = 0, Absolute = 1, ColorMap = 2)

struct ListVector3 {
  std::vector<engine::Vector3> vecs;

  using StoredSelf = ListVector3;
  template <class Self, class Visit>
  static void VisitStored(Self& self, Visit&& visit) {
    visit("vecs", self.vecs);
  }
};

/// A list of cell records (PointParameter or PointPointParameter) with a shared parameter.
template <class Item>
struct PointList {
  CustomParameter customParameter;
  std::vector<Item> points;

  int Count() const { return static_cast<int>(points.size()); }

  /// A new list: a copy of the shared parameter and of every point (cells and the four values; a PointParameter's
  /// enum pair is not copied).
  PointList Clone() const {
    PointList copy;
    copy.customParameter = customParameter.Clone();
    for (const Item& point : points) copy.points.push_back(point.CloneCurrent());
    return copy;
  }
  /// A clone whose points are turned by `rotate` quarter turns (both cells of a PointPointParameter); this list is
  /// unchanged.
  PointList Rotate(int rotate) const {
    PointList copy = Clone();
    for (Item& point : copy.points) PointExtension::Rotate90(point, rotate);
    return copy;
  }

  using StoredSelf = PointList;
  template <class Self, class Visit>
  static void VisitStored(Self& self, Visit&& visit) {
    visit("customParameter", self.customParameter);
    visit("points", self.points);
  }
};

using ListPoint = PointList<PointParameter>;
using ListPointPoint = PointList<PointPointParameter>;

}  // namespace tovan
