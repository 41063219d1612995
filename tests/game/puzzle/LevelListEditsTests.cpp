// Developer edits of a level list: saving in place or at the end (and nowhere else), removing, and the conversion
// to a finer grid (cells times 4, the snap distance a quarter, so nothing moves).
#include <gtest/gtest.h>

#include "game/puzzle/LevelListEdits.h"
#include "tests/support/EngineFixture.h"

#if defined(TOVAN_DEVELOPER_BUILD)

namespace Mobrix {
namespace {

// The single vehicle gives the copy test below a cell to change.
Level LevelWithId(int id) {
  Level level;
  level.id = id;
  level.items.push_back(ObjectDescriptor(ObjectType::Car, 0, 0, tovan::Point(1, 1), 0, 0));
  return level;
}

// Reduces a list to its ids, so one comparison covers both its length and its order.
std::vector<int> Ids(const LevelDatabase& database) {
  std::vector<int> ids;
  for (const Level& level : database.levels) ids.push_back(level.id);
  return ids;
}

// The fixture mutes the engine log and captures it.
class LevelListEditsTest : public testkit::EngineFixture {};

TEST_F(LevelListEditsTest, SaveReplacesInsideTheListAppendsAtItsEndAndRefusesAnythingElse) {
  LevelDatabase database;
  database.levels = {LevelWithId(0), LevelWithId(1)};

  // Index 1 lies inside the list of two and replaces that level. Index 2 equals the size, so the
  // next call appends.
  EXPECT_TRUE(SaveLevel(database, LevelWithId(10), 1));
  EXPECT_TRUE(SaveLevel(database, LevelWithId(20), 2));
  EXPECT_EQ(Ids(database), (std::vector<int>{0, 10, 20}));
  EXPECT_TRUE(log().Problems().empty());

  // The list now holds three levels, so 3 would append, but 4 would leave a gap. Refused saves
  // return false, log the reason and leave the list as it was.
  EXPECT_FALSE(SaveLevel(database, LevelWithId(30), 4));
  EXPECT_FALSE(SaveLevel(database, LevelWithId(40), -1));
  EXPECT_EQ(Ids(database), (std::vector<int>{0, 10, 20}));
  EXPECT_EQ(log().Problems(),
            (std::vector<std::string>{"SaveLevel: index 4 is outside the list of 3 levels (use 3 to append)",
                                      "SaveLevel: index -1 is outside the list of 3 levels (use 3 to append)"}));
}

TEST_F(LevelListEditsTest, ChangeColorCountsOnlyVehicles) {
  Level level;
  level.items = {ObjectDescriptor(ObjectType::Blocker, 0, 0, tovan::Point(0, 0), 0, 0),
                 ObjectDescriptor(ObjectType::Car, 0, 0, tovan::Point(4, 0), 0, 0),
                 ObjectDescriptor(ObjectType::Car, 1, 0, tovan::Point(8, 0), 0, 0)};
  // Vehicle 1 is item 2, because the blocker takes no number. Colour argument 2 is stored as 3.
  EXPECT_TRUE(ChangeColor(level, 1, 2));
  EXPECT_EQ(level.items[2].color, 3);
  EXPECT_EQ(level.items[1].color, 0);
  EXPECT_EQ(level.items[0].color, 0);
  // Vehicles count from 0, so with two of them the last valid number is 1.
  EXPECT_FALSE(ChangeColor(level, 2, 0));
  EXPECT_EQ(log().Problems(), std::vector<std::string>{"ChangeColor: the level has no vehicle 2 (2 vehicles)"});
}

TEST(LevelListEdits, ASavedLevelIsACopyTheCallerCanGoOnEditing) {
  LevelDatabase database;
  Level level = LevelWithId(5);
  ASSERT_TRUE(SaveLevel(database, level, 0));
  // The edit is made on the caller's level after saving. The stored cell must stay (1, 1), which
  // shows that the list shares no items with it.
  level.items[0].position.col = 9;
  EXPECT_EQ(database.levels[0].items[0].position, tovan::Point(1, 1));
}

TEST_F(LevelListEditsTest, RemoveTakesOutOneLevelAndRefusesAnIndexOutsideTheList) {
  LevelDatabase database;
  database.levels = {LevelWithId(0), LevelWithId(1), LevelWithId(2)};
  EXPECT_TRUE(RemoveLevel(database, 1));
  // Index 2 was valid before the first removal, but only two levels are left. Unlike saving,
  // removing has no use for an index equal to the size.
  EXPECT_FALSE(RemoveLevel(database, 2));
  EXPECT_EQ(Ids(database), (std::vector<int>{0, 2}));
  EXPECT_EQ(log().Problems(), std::vector<std::string>{"RemoveLevel: index 2 is outside the list of 2 levels"});
}

TEST(LevelListEdits, CellsGrowFourfoldAndTheSnapShrinksSoTheBoardKeepsItsSize) {
  LevelDatabase database;
  Level level;
  level.items.push_back(ObjectDescriptor(ObjectType::Car, 0, 0, tovan::Point(2, 3), 1, 0));
  level.items.push_back(ObjectDescriptor(ObjectType::Human, 0, 0, tovan::Point(-1, 5), 0, 1));
  // The route starts on the human's cell, so both must be scaled alike or the human would no
  // longer stand on its route.
  tovan::ArrayPoint route;
  route.SetPoint(0, {-1, 5});
  route.SetPoint(1, {4, 5});
  level.paths.push_back(route);
  // Two levels show that the conversion covers the whole list.
  database.levels = {level, level};
  BoardSetting setting;
  setting.snapDistance = 0.8f;
  // The world position before the change: 0.8 * 2 = 1.6. Afterwards it is 0.2 * 8, again 1.6.
  const float before = setting.snapDistance * static_cast<float>(level.items[0].position.col);

  // Changes the levels and the setting together. Either change alone would make the board four
  // times larger or smaller.
  Rename(database, setting);

  EXPECT_FLOAT_EQ(setting.snapDistance, 0.2f);
  for (const Level& renamed : database.levels) {
    EXPECT_EQ(renamed.items[0].position, tovan::Point(8, 12));
    // Negative cells are multiplied as well: (-1, 5) becomes (-4, 20).
    EXPECT_EQ(renamed.items[1].position, tovan::Point(-4, 20));
    // A route keeps its columns and rows in two parallel lists, so (-1, 5) to (4, 5) turns into
    // columns -4, 16 and rows 20, 20.
    EXPECT_EQ(renamed.paths[0].cols, (std::vector<int>{-4, 16}));
    EXPECT_EQ(renamed.paths[0].rows, (std::vector<int>{20, 20}));
    EXPECT_EQ(renamed.items[0].direction, 1) << "only cells change";
  }
  EXPECT_FLOAT_EQ(setting.snapDistance * static_cast<float>(database.levels[0].items[0].position.col), before);
}

}  // namespace
}  // namespace Mobrix

#endif
