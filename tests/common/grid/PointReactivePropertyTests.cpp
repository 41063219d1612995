/*
 * Checks that a cell property replays its current cell to a new subscriber, then reports a set
 * only when the coordinates differ from the held cell.
 */
#include <vector>

#include <gtest/gtest.h>

#include "common/grid/PointParameter.h"
#include "common/grid/PointReactiveProperty.h"
#include "tests/common/grid/GridTestSupport.h"

namespace {

using tovan::Point;

TEST(PointReactiveProperty, TellsTheCurrentCellThenEachChangeToAnotherCell) {
  tovan::PointReactiveProperty empty;
  EXPECT_EQ(empty.Value(), std::nullopt);

  tovan::PointReactiveProperty cell(tovan::PointParameter(2, 3, 9));
  std::vector<std::optional<Point>> heard;
  // Subscribing already delivers Point(2, 3), so the three sets below add just two entries to the
  // list.
  rx::Disposable subscription = cell.Subscribe([&](const std::optional<Point>& value) { heard.push_back(value); });
  cell.SetValue(Point(2, 3));                  // an equal cell is no change
  cell.SetValue(tovan::PointParameter(4, 1));  // a record at another cell is
  cell.SetValue(std::nullopt);
  EXPECT_EQ(heard, (std::vector<std::optional<Point>>{Point(2, 3), Point(4, 1), std::nullopt}));
}

}  // namespace
