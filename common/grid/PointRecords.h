// The small typed cell records of the board and level tools: a cell with flags, with one flag, with int values,
// and with a facing.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "common/grid/Point.h"

namespace tovan {

class PointWithBools : public Point {
 public:
  std::vector<bool> value;

  PointWithBools() = default;
  PointWithBools(int col, int row, std::vector<bool> value) : Point(col, row), value(std::move(value)) {}

  /// The number of true entries of `value`.
  int CountTrue() const { return static_cast<int>(std::count(value.begin(), value.end(), true)); }

  using StoredSelf = PointWithBools;
  template <class Self, class Visit>
  static void VisitStored(Self& self, Visit&& visit) {
    Point::VisitStored(self, visit);
    visit("value", self.value);
  }
};

class PointBoolean : public Point {
 public:
  bool value = false;

  PointBoolean() = default;
  PointBoolean(int col, int row, bool value) : Point(col, row), value(value) {}

  /// A new record with the same cell and flag.
  PointBoolean Clone2() const { return {col, row, value}; }

  using StoredSelf = PointBoolean;
  template <class Self, class Visit>
  static void VisitStored(Self& self, Visit&& visit) {
    Point::VisitStored(self, visit);
    visit("value", self.value);
  }
};

class ValuesPoint : public Point {
 public:
  std::vector<int> values;

  ValuesPoint() = default;

  using StoredSelf = ValuesPoint;
  template <class Self, class Visit>
  static void VisitStored(Self& self, Visit&& visit) {
    Point::VisitStored(self, visit);
    visit("values", self.values);
  }
};

/// A cell with a facing.
class Point3 : public Point {
 public:
  int forward = 0;

  Point3() = default;
  Point3(int col, int row, int forward) : Point(col, row), forward(forward) {}

  /// A new record with the same cell and facing.
  Point3 Clone2() const { return {col, row, forward}; }

  using StoredSelf = Point3;
  template <class Self, class Visit>
  static void VisitStored(Self& self, Visit&& visit) {
    Point::VisitStored(self, visit);
    visit("forward", self.forward);
  }
};

}  // namespace tovan
