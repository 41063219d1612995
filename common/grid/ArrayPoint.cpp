// ArrayPoint: the copying constructors.
#include "common/grid/ArrayPoint.h"

#include <utility>

namespace tovan {
namespace {

// Cols and Rows walk the points in the same order, so one index names the same cell in both
// arrays.
std::vector<int> Cols(std::span<const Point> points) {
  std::vector<int> cols;
  cols.reserve(points.size());
  for (const Point& point : points) cols.push_back(point.col);
  return cols;
}

std::vector<int> Rows(std::span<const Point> points) {
  std::vector<int> rows;
  rows.reserve(points.size());
  for (const Point& point : points) rows.push_back(point.row);
  return rows;
}

}  // namespace

// Overrides the member's default, which would otherwise give the list a zero parameter.
ArrayPoint::ArrayPoint(std::vector<int> cols, std::vector<int> rows)
    : parameter(std::nullopt), cols(std::move(cols)), rows(std::move(rows)) {}

ArrayPoint::ArrayPoint(std::span<const Point> points) : ArrayPoint(Cols(points), Rows(points)) {}

ArrayPoint::ArrayPoint(const PointParameter& parameter, std::vector<int> cols, std::vector<int> rows)
    : parameter(parameter.CloneCurrent()), cols(std::move(cols)), rows(std::move(rows)) {}

ArrayPoint::ArrayPoint(const PointParameter& parameter, std::span<const Point> points)
    : ArrayPoint(parameter, Cols(points), Rows(points)) {}

// Starting from the constructor without a parameter leaves the copy's parameter empty, so an
// absent one stays absent and a present one goes through CloneCurrent.
ArrayPoint ArrayPoint::Clone() const {
  ArrayPoint copy(cols, rows);
  if (parameter) copy.parameter = parameter->CloneCurrent();
  return copy;
}

}  // namespace tovan
