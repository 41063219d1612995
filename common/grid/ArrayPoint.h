// ArrayPoint: a serialisable list of grid cells kept as two parallel arrays (the editor's form of a route), with an
// optional parameter record for the whole list.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "common/grid/Point.h"
#include "common/grid/PointParameter.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

struct ArrayPoint {
  /// None for a list built from cells or arrays alone; an empty list (the serializer's) starts with a zero one.
  std::optional<PointParameter> parameter = PointParameter();
  std::vector<int> cols;
  std::vector<int> rows;

  ArrayPoint() = default;
  /// The parameter is copied without its enum pair (PointParameter::CloneCurrent); the arrays are copied.
  ArrayPoint(const PointParameter& parameter, std::vector<int> cols, std::vector<int> rows);
  ArrayPoint(const PointParameter& parameter, std::span<const Point> points);
  ArrayPoint(std::vector<int> cols, std::vector<int> rows);
  explicit ArrayPoint(std::span<const Point> points);

  int Length() const { return static_cast<int>(cols.size()); }
  /// A new cell; an index outside either array is a std::out_of_range.
  Point operator[](int index) const { return Point(cols.at(Slot(index)), rows.at(Slot(index))); }
  void Set(int index, const Point& point) {
    cols.at(Slot(index)) = point.col;
    rows.at(Slot(index)) = point.row;
  }
  /// Writes at `index` when it is inside the list, else appends the cell.
  void SetPoint(int index, const Point& point) {
    if (index >= 0 && index < Length() && index < static_cast<int>(rows.size())) {
      Set(index, point);
      return;
    }
    cols.push_back(point.col);
    rows.push_back(point.row);
  }
  /// A deep copy; its parameter, when there is one, loses its enum pair as in the constructors.
  ArrayPoint Clone() const;

  TOVAN_RECORD(ArrayPoint, parameter, cols, rows)

 private:
  static std::size_t Slot(int index) {
    return index < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(index);
  }
};

}  // namespace tovan
