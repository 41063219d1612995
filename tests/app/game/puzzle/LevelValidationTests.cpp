// The developer check of a built board: vehicles boxed in on both ends of their axis, and vehicles standing inside
// another object, are reported by level number and vehicle.
#include <gtest/gtest.h>

#include "game/puzzle/LevelValidation.h"
#include "tests/app/game/puzzle/BoardFixture.h"
#include "tests/support/LogCapture.h"

#if defined(TOVAN_DEVELOPER_BUILD)

namespace Mobrix::testboard {
namespace {

using LevelValidationTest = BoardFixture;

ObjectDescriptor Car(int col, int row, int direction) {
  return {ObjectType::Car, 0, 1, tovan::Point(col, row), direction, 0};
}
ObjectDescriptor Blocker(int col, int row) { return {ObjectType::Blocker, 0, 0, tovan::Point(col, row), 0, 0}; }

TEST_F(LevelValidationTest, ReportsUnmovableAndOverlappingVehiclesOnly) {
  struct Case {
    const char* name;
    std::vector<ObjectDescriptor> items;
    /// Per vehicle: the reports expected ("" none, "unmovable", "overlap", "both").
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"free", {Car(10, 10, 0), Car(20, 10, 1)}, {"", ""}},
      {"boxed", {Car(10, 10, 1), Blocker(17, 10), Blocker(3, 10)}, {"unmovable"}},
      {"blocked one way only", {Car(10, 10, 1), Blocker(17, 10)}, {""}},
      // Each of a stacked pair also blocks the other on both ends of its axis.
      {"stacked", {Car(10, 10, 0), Car(10, 11, 0), Car(25, 10, 0)}, {"both", "both", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    objects.clear();
    vehicles.clear();
    host.board.ReturnAll();
    Level level;
    level.items = c.items;
    Load(level);
    std::vector<engine::Ref<VehicleView>> refs(vehicles.begin(), vehicles.end());
    ASSERT_EQ(refs.size(), c.expected.size());

    testkit::LogCapture log;
    const std::vector<std::string> lines = LevelValidation::ValidateLevel(4, refs);
    std::vector<std::string> wanted;
    for (std::size_t i = 0; i < refs.size(); ++i) {
      const std::string vehicle = LevelValidation::TextForm(*vehicles[i]);
      if (c.expected[i] == "unmovable" || c.expected[i] == "both")
        wanted.push_back("this level 4 not valid : unmovable on" + vehicle);
      if (c.expected[i] == "overlap" || c.expected[i] == "both")
        wanted.push_back("this level 4 not valid : overlap on" + vehicle + " True");
    }
    EXPECT_EQ(lines, wanted);
    EXPECT_EQ(log.Messages(engine::LogType::Error), wanted);
  }
}

TEST_F(LevelValidationTest, InactiveVehiclesAreNotChecked) {
  Level level;
  level.items = {Car(10, 10, 1), Blocker(17, 10), Blocker(3, 10)};
  Load(level);
  vehicles[0]->gameObject()->SetActive(false);
  EXPECT_TRUE(LevelValidation::ValidateLevel(0, {engine::Ref<VehicleView>(vehicles[0])}).empty());
}

}  // namespace
}  // namespace Mobrix::testboard

#endif
