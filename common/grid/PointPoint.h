// PointPoint: a record of two cells, and PointPointParameter, the two cells with four int slots.
#pragma once

#include "common/grid/Point.h"

namespace tovan {

/// The first cell is the record's own (col, row); the second is (col2, row2).
class PointPoint : public Point {
 public:
  int col2 = 0;
  int row2 = 0;

  PointPoint() = default;
  PointPoint(int col, int row, int col2, int row2) : Point(col, row), col2(col2), row2(row2) {}

  /// The record itself viewed as its first cell.
  Point& Point1() { return *this; }
  const Point& Point1() const { return *this; }
  /// A new cell (col2, row2).
  Point Point2Get() const { return {col2, row2}; }

  using StoredSelf = PointPoint;
  template <class Self, class Visit>
  static void VisitStored(Self& self, Visit&& visit) {
    Point::VisitStored(self, visit);
    visit("col2", self.col2);
    visit("row2", self.row2);
  }
};

class PointPointParameter : public PointPoint {
 public:
  int value = 0;
  int value2 = 0;
  int value3 = 0;
  int value4 = 0;

  PointPointParameter() = default;

  /// A new record with both cells and all four slots.
  PointPointParameter CloneCurrent() const { return *this; }

  using StoredSelf = PointPointParameter;
  template <class Self, class Visit>
  static void VisitStored(Self& self, Visit&& visit) {
    PointPoint::VisitStored(self, visit);
    visit("value", self.value);
    visit("value2", self.value2);
    visit("value3", self.value3);
    visit("value4", self.value4);
  }
};

}  // namespace tovan
