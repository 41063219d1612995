// GridTestSupport: gtest printing of cells and the cell lists the grid tests compare.
#pragma once

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "common/grid/Point.h"
#include "tests/platform/math/MathTestSupport.h"

namespace tovan {

inline void PrintTo(const Point& cell, std::ostream* os) { *os << "(" << cell.col << ", " << cell.row << ")"; }

}  // namespace tovan

namespace testkit {

using Cells = std::vector<tovan::Point>;

}  // namespace testkit
