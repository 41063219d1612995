// PointWithVector3: a cell with a position; CheckPointWithVector3 adds a flag.
#pragma once

#include "common/grid/Point.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"

namespace tovan {

class PointWithVector3 : public Point {
 public:
  engine::Vector3 value;

  PointWithVector3() = default;
  PointWithVector3(int col, int row, engine::Vector3 value) : Point(col, row), value(value) {}
  /// The cell of `p` with the vector.
  PointWithVector3(const Point& p, engine::Vector3 value) : PointWithVector3(p.col, p.row, value) {}

  static PointWithVector3 From(const Point& p, engine::Vector3 vec) { return {p, vec}; }
  /// A record at the cell whose value is the running game controller's position of it (the cell's default grid
  /// position without one).
  static PointWithVector3 Create2(int c, int r);
  static PointWithVector3 Create2(engine::Vector2Int cell) { return Create2(cell.x, cell.y); }
  static PointWithVector3 Create2(const Point& p) { return Create2(p.col, p.row); }
  /// A new record with the same cell and vector.
  PointWithVector3 Clone2() const { return {col, row, value}; }

  using StoredSelf = PointWithVector3;
  template <class Self, class Visit>
  static void VisitStored(Self& self, Visit&& visit) {
    Point::VisitStored(self, visit);
    visit("value", self.value);
  }
};

class CheckPointWithVector3 : public Point {
 public:
  bool flag = false;
  engine::Vector3 value;

  CheckPointWithVector3() = default;
  CheckPointWithVector3(int col, int row, bool flag, engine::Vector3 value)
      : Point(col, row), flag(flag), value(value) {}

  using StoredSelf = CheckPointWithVector3;
  template <class Self, class Visit>
  static void VisitStored(Self& self, Visit&& visit) {
    Point::VisitStored(self, visit);
    visit("flag", self.flag);
    visit("value", self.value);
  }
};

}  // namespace tovan
