// The shipped level list read through the game's own records: every level loads, is playable, and writes back
// exactly as the file holds it, so nothing in the file is lost or misnamed on the way into the game.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "game/puzzle/LevelDatabase.h"
#include "platform/storage/JsonRecord.h"

namespace Mobrix {
namespace {

engine::Json ShippedList() {
  std::ifstream file(std::string(TOVAN_SOURCE_DIR) + "/assets/LevelDatabase.json");
  std::stringstream text;
  text << file.rdbuf();
  return engine::Json::parse(text.str());
}

TEST(ShippedLevelList, EveryLevelLoadsIntoTheGamesLevelAndWritesBackTheSame) {
  const engine::Json file = ShippedList();
  LevelDatabase database;
  const engine::JsonReadResult read = engine::FromJson(database, file);
  ASSERT_TRUE(read.ok()) << read.error();
  ASSERT_GE(database.levels.size(), 30u);
  EXPECT_EQ(database.startLoopRandomFrom, 5);
  for (std::size_t i = 0; i < database.levels.size(); ++i) {
    const Level& level = database.levels[i];
    SCOPED_TRACE("level " + std::to_string(i));
    EXPECT_EQ(level.id, static_cast<int>(i));
    EXPECT_FALSE(level.IsNotValid());
    EXPECT_EQ(engine::ToJson(level), file["levels"][i]);
    for (const ObjectDescriptor& item : level.items) {
      EXPECT_GE(item.direction, 0);
      EXPECT_LE(item.direction, 3);
      EXPECT_LE(item.path, static_cast<int>(level.paths.size()));
    }
  }
}

}  // namespace
}  // namespace Mobrix
