// The level record and its JSON form, object keys, the level lists, the game record file.
#include <filesystem>
#include <set>
#include <string>
#include <unordered_set>

#include <gtest/gtest.h>

#include "game/puzzle/CurrentGameData.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/LevelDatabase.h"
#include "platform/storage/Files.h"
#include "tests/support/EngineFixture.h"

namespace Mobrix {
namespace {

using LevelFileTest = testkit::EngineFixture;

// The first item names its cell with col and row, the second with x and y, so one text covers both
// spellings.
constexpr const char* kLevelText = R"({"id":7,"globalScale":1,"time":60,"moves":12,"difficulty":1,
  "items":[{"type":0,"key":1,"color":2,"position":{"col":3,"row":-1},"direction":1,"path":0},
           {"type":3,"key":0,"color":0,"position":{"x":0,"y":4},"direction":0,"path":1}],
  "paths":[{"parameter":{"col":0,"row":0},"cols":[0,5],"rows":[4,4]}],"setting":1,"snap":0.2})";

TEST(Level, ReadsTheStoredFormAndWritesItBackInOrder) {
  std::optional<Level> level = engine::TryParse<Level>(kLevelText);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->id, 7);
  EXPECT_EQ(level->time, 60);
  EXPECT_EQ(level->moves, 12);
  EXPECT_EQ(level->setting, 1);
  ASSERT_EQ(level->items.size(), 2u);
  // This holds although the colours are 2 and 0, since the comparison takes only type and key.
  // That is why the colour needs its own check.
  EXPECT_EQ(level->items[0], ObjectKey(ObjectType::Car, 1, 0));
  EXPECT_EQ(level->items[0].color, 2);
  EXPECT_EQ(level->items[0].position, tovan::Point(3, -1));
  EXPECT_EQ(level->items[0].direction, 1);
  EXPECT_EQ(level->items[1].type, ObjectType::Human);
  EXPECT_EQ(level->items[1].position, tovan::Point(0, 4)) << "the former cell names are read";
  EXPECT_EQ(level->items[1].path, 1);
  ASSERT_EQ(level->paths.size(), 1u);
  // Point 1 of a route joins the second entry of cols with the second entry of rows: 5 and 4.
  EXPECT_EQ(level->paths[0][1], tovan::Point(5, 4));

  const engine::Json json = engine::ToJson(*level);
  // Gathers the keys as the written object lists them, so the comparison checks their order as
  // well as their names.
  std::vector<std::string> keys;
  for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "globalScale", "time", "moves", "difficulty", "items", "paths",
                                            "setting", "snap"}));
  std::vector<std::string> itemKeys;
  for (auto it = json["items"][0].begin(); it != json["items"][0].end(); ++it) itemKeys.push_back(it.key());
  EXPECT_EQ(itemKeys, (std::vector<std::string>{"type", "key", "color", "position", "direction", "path"}));
  // This cell was read from x and y but is written under col, so saving a level moves it to the
  // current names.
  EXPECT_EQ(json["items"][1]["position"]["col"], 0);
  EXPECT_EQ(engine::TryParse<Level>(engine::ToJsonText(*level))->Clone2().items[1].path, 1);
}

TEST(Level, CloneIsDeepAndAnEmptyLevelIsNotValid) {
  Level source = *engine::TryParse<Level>(kLevelText);
  Level copy = source.Clone2();
  // Changes an item and a route in the copy. The source must keep both old values, or the two
  // levels would share their lists.
  copy.items[0].position.col = 40;
  copy.paths[0].SetPoint(0, tovan::Point(9, 9));
  EXPECT_EQ(source.items[0].position, tovan::Point(3, -1));
  EXPECT_EQ(source.paths[0][0], tovan::Point(0, 4));
  // The check is made through the base type, so it must still reach the level's own content.
  const tovan::BaseLevel& base = source;
  EXPECT_FALSE(base.IsNotValid());
  EXPECT_TRUE(Level().IsNotValid());
}

TEST(ObjectKey, EqualByTypeAndKeyWhateverTheColourAndHashedAlike) {
  const ObjectKey red(ObjectType::Car, 3, 1);
  const ObjectDescriptor blue(ObjectType::Car, 3, 5, tovan::Point(1, 1), 2, 0);
  const ObjectKey bin(ObjectType::TrashBin, 3, 1);
  EXPECT_TRUE(red == blue);
  EXPECT_FALSE(red == bin);
  EXPECT_FALSE(red == ObjectKey(ObjectType::Car, 4, 1));
  // Equal keys must have equal hashes, otherwise the set lookup below could miss a key that
  // differs only in colour.
  EXPECT_EQ(std::hash<ObjectKey>()(red), std::hash<ObjectKey>()(blue));
  std::unordered_set<ObjectKey> keys{red};
  EXPECT_EQ(keys.count(ObjectKey(ObjectType::Car, 3, 9)), 1u);
  EXPECT_EQ(keys.count(bin), 0u);

  const EnemykeyEqualityComparer comparer;
  // The comparer works on pointers and accepts null: two nulls are equal, and a null never equals
  // a real key.
  EXPECT_TRUE(comparer(nullptr, nullptr));
  EXPECT_FALSE(comparer(&red, nullptr));
  EXPECT_TRUE(comparer(&red, &blue));
  // The hash is taken from type and key joined by a bar, while GetString joins them without one.
  EXPECT_EQ(comparer(red), std::hash<std::string>()("Car|3"));
  EXPECT_EQ(ObjectKey(ObjectType::Blocker, 2, 0).GetString(), "Blocker2");
  EXPECT_EQ(ObjectKey(ObjectType::Car, 7, 0).GetString(), "Car7");
}

TEST_F(LevelFileTest, LevelListServesItsEntriesThenSeededPicks) {
  LevelDatabase database;
  // Eight levels whose id equals their index, so a returned id tells which entry was served. Only
  // levels 2 and 6 have difficulty 1.
  for (int i = 0; i < 8; ++i) {
    Level level;
    level.id = i;
    level.difficulty = i == 2 || i == 6 ? 1 : 0;
    level.items.emplace_back(ObjectType::Car, 0, 3, tovan::Point(i, 0), 0, 0);
    database.levels.push_back(level);
  }
  EXPECT_EQ(database.GetLevel(3)->id, 3);
  std::set<int> picked;
  // Index 7 is the last real entry, so each number from 8 on goes through the seeded pick.
  for (int n = 8; n < 200; ++n) {
    const int id = database.GetLevel(n)->id;
    EXPECT_GE(id, 5) << "past the end, picks start at the sixth level";
    // The repeated call shows that a pick depends on the level number and not on how many picks
    // came before, so a player who returns to a level finds the same board.
    EXPECT_EQ(database.GetLevel(n)->id, id) << "the same number always gives the same level";
    picked.insert(id);
  }
  EXPECT_EQ(picked, (std::set<int>{5, 6, 7}));
  // Moving the start of the loop to 0 opens the whole list to the picks, so all eight levels turn
  // up.
  database.startLoopRandomFrom = 0;
  picked.clear();
  for (int n = 8; n < 400; ++n) picked.insert(database.GetLevel(n)->id);
  EXPECT_EQ(picked.size(), 8u);

  EXPECT_EQ(LevelDatabase().GetLevel(0), nullptr) << "an empty list";

  Level clone = *database.GetLevelClone(1);
  // Writes to the clone and then looks at the list, whose own row must still be 0.
  clone.items[0].position.row = 5;
  EXPECT_EQ(database.levels[1].items[0].position.row, 0);

  database.RandomColor();
  // The items were created with colour 3, so the 0 comes from the call above.
  EXPECT_EQ(database.levels[4].items[0].color, 0);
  database.IsDifficuulty();
  // Lists the ids of the levels with a non-zero difficulty. The exact match also means that
  // nothing earlier in this test wrote a plain log message.
  EXPECT_EQ(log().Messages(engine::LogType::Log), (std::vector<std::string>{"level2 ", "level6 "}));
}

TEST(Level, TheTestLevelsReadAndArePlayable) {
  int read = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(TOVAN_ASSETS_DIR) + "/levels")) {
    const std::optional<std::string> text = engine::Files::ReadAllText(entry.path().string());
    // A failed assertion ends the test here, so the optional is not read while empty.
    ASSERT_TRUE(text) << entry.path();
    const std::optional<Level> level = engine::TryParse<Level>(*text);
    ASSERT_TRUE(level) << entry.path();
    EXPECT_FALSE(level->IsNotValid()) << entry.path();
    // The bound includes the number of routes: with one route, 0 and 1 pass and 2 fails.
    for (const ObjectDescriptor& item : level->items)
      EXPECT_LE(item.path, static_cast<int>(level->paths.size())) << entry.path() << " names a missing route";
    ++read;
  }
  // Without this minimum an empty folder would pass, as the loop would check nothing.
  EXPECT_GE(read, 3);
}

TEST_F(LevelFileTest, CurrentGameDataSavesLoadsAndSetsAsideABrokenFile) {
  CurrentGameData data;
  data.playerCharacters = {tovan::Point(1, 2)};
  data.Save();
  EXPECT_TRUE(log().Contains("SaveCurrentGameData"));
  EXPECT_EQ(CurrentGameData::FilePath(), dataPath() + "/CurrentGameData.json");
  // The argument to Load is the fallback. It is empty here, so the point can only come from the
  // file.
  EXPECT_EQ(CurrentGameData::Load({}).playerCharacters, data.playerCharacters);

  // The flag is shared by all records and outlives this one, so it is set back below. Left on, it
  // would silence the saves of later tests.
  CurrentGameData::ignoreSave() = true;
  // This record has no characters. Had its save gone through, the file would load with none
  // instead of one.
  CurrentGameData other;
  other.Save();
  EXPECT_EQ(CurrentGameData::Load({}).playerCharacters.size(), 1u) << "an ignored save writes nothing";
  CurrentGameData::ignoreSave() = false;

  // The text cannot be parsed, so Load returns the fallback it was given and the broken file is
  // kept under a second name.
  engine::Files::WriteAllText(CurrentGameData::FilePath(), "{not json");
  CurrentGameData fresh;
  fresh.playerCharacters = {tovan::Point(5, 5)};
  EXPECT_EQ(CurrentGameData::Load(fresh).playerCharacters, fresh.playerCharacters);
  EXPECT_TRUE(engine::Files::Exists(CurrentGameData::FilePath() + ".corrupt"));
  CurrentGameData::DeleteFile();
  EXPECT_FALSE(engine::Files::Exists(CurrentGameData::FilePath()));
}

}  // namespace
}  // namespace Mobrix
