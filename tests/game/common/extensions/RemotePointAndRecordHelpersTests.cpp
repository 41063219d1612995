// The cell read from two remote values, the record fillers that truncate toward zero, the shuffled map walk and
// the records placed by the running game controller.
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/extensions/ValueExtensions.h"
#include "common/grid/PointWithVector3.h"
#include "common/maps/MapExtensions.h"
#include "kernel/remote/DefaultRemoteDatabase.h"
#include "kernel/remote/RemotePoint.h"
#include "model/ValueRecordExtensions.h"
#include "platform/core/Random.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"
#include "tests/support/services/KernelScene.h"

namespace remotepointtest {

namespace ext = tovan::TovanExtensions;

// Checks helpers that build cells and records from raw numbers, and a shuffled walk over a
// two-dimensional map. GetRemotePoint and Create2 receive no scene and look up the running one
// themselves, so their tests use the engine fixture and set up the scene before the call whose
// result depends on it. The record fillers and the map walk need no scene and run as plain tests.
class RemotePointTest : public testkit::EngineFixture {};

TEST_F(RemotePointTest, GetRemotePointReadsBothKeysWithTheirDefaults) {
  testkit::KernelScene::Build([](testkit::KernelScene& s) {
    s.remote->defaultConfigs2 = {{"ad_break_random_from", 40}, {"ad_break_random_to", 90}};
  });
  EXPECT_EQ(ext::GetRemotePoint("ad_break_random_from", "ad_break_random_to"), tovan::Point(40, 90));
  EXPECT_EQ(ext::GetRemotePoint("ad_break_random_to", "no_such_key"), tovan::Point(90, 0))
      << "a key without value or default reads 0";
}

TEST(RecordFillers, TruncateTowardZeroAndSaturate) {
  // 3e9 is above the int maximum of 2147483647. A plain cast of it, or of NaN, is undefined in
  // C++, so the filler must give the maximum and 0 instead.
  const float big = 3e9f;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Rounding down would turn -2.7 into -3; dropping the fraction gives -2.
  const tovan::IntIntFloat a = ext::IntIntFloat({-2.7f, 2.7f, 0.25f});
  EXPECT_EQ(std::make_pair(a.value, a.value2), std::make_pair(-2, 2));
  EXPECT_FLOAT_EQ(a.value3, 0.25f);
  const tovan::IntIntFloat b = ext::IntIntFloat({big, nan, 1.0f});
  EXPECT_EQ(std::make_pair(b.value, b.value2), std::make_pair(std::numeric_limits<int>::max(), 0));
  const tovan::IntFloatFloat c = ext::IntFloatFloat({-0.9f, 1.5f, -2.5f});
  EXPECT_EQ(c.value, 0);
  EXPECT_FLOAT_EQ(c.value2, 1.5f);
  EXPECT_FLOAT_EQ(c.value3, -2.5f);
}

TEST(MyRandomForeach, VisitsEveryCellOnceAndSharesOneRowOrder) {
  // A fixed seed makes a failing order repeatable; the checks themselves hold for any order.
  engine::Random::InitState(7);
  tovan::Array2D<int> map(4, 3);
  for (int col = 0; col < 4; ++col) {
    // The value encodes its cell, 21 for column 2 and row 1, so the callback can check that item
    // and indices belong together.
    for (int row = 0; row < 3; ++row) map(col, row) = col * 10 + row;
  }
  std::vector<std::pair<int, int>> visits;
  tovan::MyArrayExtensions::MyRandomForeach(map, [&](int col, int row, int item) {
    EXPECT_EQ(item, col * 10 + row);
    visits.emplace_back(col, row);
  });
  ASSERT_EQ(visits.size(), 12u);
  const std::set<std::pair<int, int>> distinct(visits.begin(), visits.end());
  EXPECT_EQ(distinct.size(), 12u);
  for (std::size_t i = 0; i < visits.size(); ++i) {
    // Visits come in groups of three, one group per column. For visit 7, 7 / 3 * 3 = 6 is the
    // first of its group, and 7 % 3 = 1 is the visit of the first column that must have the same
    // row.
    EXPECT_EQ(visits[i].first, visits[i / 3 * 3].first) << "a column's rows come together";
    EXPECT_EQ(visits[i].second, visits[i % 3].second) << "every column uses the first column's row order";
  }
  std::vector<int> items;
  tovan::MyArrayExtensions::MyRandomForeach(map, [&](int item) { items.push_back(item); });
  EXPECT_EQ(items.size(), 12u);
}

/// A controller that puts cells on a board of its own.
class OffsetController : public testkit::TestGameController {
 public:
  TOVAN_TYPE(OffsetController, testkit::TestGameController)
  engine::Vector3 GetPos(const tovan::Point& point) override {
    return {10.0f + static_cast<float>(point.col), 0.0f, 20.0f + static_cast<float>(point.row)};
  }
};

TEST_F(RemotePointTest, Create2PlacesTheCellWhereTheRunningControllerPutsIt) {
  // Has to run before the root scene is built: with no controller to ask, the position falls back
  // to the point's own GetPos.
  EXPECT_EQ(tovan::PointWithVector3::Create2(2, 3).value, tovan::Point(2, 3).GetPos()) << "without a game";
  auto scene = testkit::RootScene::Build([](testkit::RootScene& s) {
    auto* controller = s.controller->gameObject()->AddComponent<OffsetController>();
    // Create2 finds the controller through the root, so the replacement must be set here to affect
    // the calls below.
    s.root->gameController = controller;
  });
  const tovan::PointWithVector3 placed = tovan::PointWithVector3::Create2(tovan::Point(2, 3));
  // The record still equals its cell (2, 3); only the position comes from the controller, as 10 +
  // 2 and 20 + 3.
  EXPECT_EQ(placed, tovan::Point(2, 3));
  EXPECT_EQ(placed.value, engine::Vector3(12.0f, 0.0f, 23.0f));
  EXPECT_EQ(tovan::PointWithVector3::Create2(engine::Vector2Int(1, 1)).value, engine::Vector3(11.0f, 0.0f, 21.0f));
}

}  // namespace remotepointtest
