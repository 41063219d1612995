// Level choice: the level list with its seeded pick past the end, and the remote replacement list, which is outside
// input: replacement by id, the ignore switch, the cached text, and hostile lists that must change nothing.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdk/RemoteConfig.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/analytics/FireBaseController.h"
#include "tests/game/framework/GameScene.h"

namespace gametest {
namespace {

// The argument is pasted in as it stands, so it can be one level, several joined by commas, or
// deliberately broken text.
std::string RemoteList(const std::string& levelsJson) { return R"({"levels":[)" + levelsJson + "]}"; }

/// A playable remote level of `id` whose one tile sits on cell (col, 40).
std::string RemoteLevel(int id, int col = 7) {
  // The tile's path 0 refers to the single route, which has two points in both lists. A route with
  // one point or with lists of different length is among the refused cases below, so keep these in
  // step when editing the text.
  return R"({"id":)" + std::to_string(id) + R"(,"time":90,"setting":1,"tiles":[{"type":1,"dir":2,"path":0,"col":)" +
         std::to_string(col) + R"(,"row":40}],"routes":[{"xs":[0,1],"zs":[0,1]}]})";
}

// The tests tell remote from local levels by the column of the first tile: local levels have it at
// 0, the remote ones at 7 or another value above 0.
class LevelChoiceTest : public GameFixture {
 protected:
  /// The scene with the remote configuration answering `remoteLevels` for "level_database" at its first fetch.
  void BuildWithRemote(const std::string& remoteLevels) {
    // The answer has to be scripted before Build and Load, because the first fetch happens during
    // the launch. The extra second after Load gives it time to complete.
    sdk::RemoteConfig::DefaultInstance().ScriptFetch(sdk::FetchScript::Completed({{"level_database", remoteLevels}}));
    Build();
    Load();
    RunFor(1.0f);
    ASSERT_TRUE(tovan::FireBaseController::FireBaseRemoteReady());
  }
  int TileColOf(int level) {
    const tiles::TileLevel* chosen = game().GetLevel(level);
    // A missing or empty level reads as -1, which cannot be confused with the 0 of a local level.
    return chosen && !chosen->tiles.empty() ? chosen->tiles[0].col : -1;
  }
};

class LevelListTest : public testkit::EngineFixture {};

}  // namespace

TEST_F(LevelListTest, InsideTheListTheEntryPlaysAndPastItASeededPickFromTheLoopStart) {
  tiles::TileLevelDatabase database;
  database.levels = MakeLevels(20);
  std::set<int> picked;
  // The loop start is 5 by default, so 20 entries leave ids 5 to 19 as candidates. These 380
  // numbers are enough to reach all 15 of them.
  for (int level = 20; level < 400; ++level) {
    const tiles::TileLevel* first = database.GetLevel(level);
    ASSERT_NE(first, nullptr);
    // The pick depends on the level number and not on how many picks came before. Comparing
    // pointers also shows that both calls return the same entry of the list, not separate copies.
    EXPECT_EQ(database.GetLevel(level), first) << "the same number gives the same level";
    EXPECT_GE(first->id, 5) << level;
    picked.insert(first->id);
  }
  EXPECT_EQ(picked.size(), 15u) << "every entry from the sixth on is reachable";
  EXPECT_EQ(database.GetLevel(7)->id, 7);
  EXPECT_EQ(database.GetLevel(-3)->id, 0) << "a negative number reads as 0";
  // Fixed by our own range reduction, so every machine plays the same level for the same number.
  EXPECT_EQ(database.GetLevel(25)->id, database.GetLevelRandom(25)->id);
  std::optional<tiles::TileLevel> clone = database.GetLevelClone(3);
  ASSERT_TRUE(clone);
  // Level 3 has four tiles, and emptying the original must leave the clone's four in place.
  database.levels[3].tiles.clear();
  EXPECT_EQ(clone->tiles.size(), 4u);
}

TEST_F(LevelListTest, ShortAndEmptyListsAndNoLoopStart) {
  tiles::TileLevelDatabase database;
  // Five entries with a loop start of 5 leave nothing from the start on, so the pick has to fall
  // back to the whole list.
  database.levels = MakeLevels(5);
  for (int level = 5; level < 60; ++level) {
    ASSERT_NE(database.GetLevel(level), nullptr) << "a list no longer than the loop start serves from all of it";
  }
  database.startLoopRandomFrom = 0;
  std::set<int> picked;
  for (int level = 5; level < 200; ++level) picked.insert(database.GetLevel(level)->id);
  EXPECT_EQ(picked.size(), 5u);
  database.levels.clear();
  // An empty list gives null, so callers must check the pointer before they use it.
  EXPECT_EQ(database.GetLevel(0), nullptr);
  EXPECT_EQ(log().Count("the level list is empty"), 1);
}

TEST_F(LevelChoiceTest, ARemoteLevelReplacesTheLocalLevelOfItsId) {
  BuildWithRemote(RemoteList(RemoteLevel(3) + "," + RemoteLevel(6, 9)));
  EXPECT_EQ(TileColOf(3), 7);
  EXPECT_EQ(TileColOf(6), 9);
  EXPECT_EQ(TileColOf(4), 0) << "other numbers use the level list";
  EXPECT_EQ(log().Count("Remote level database in use!!! "), 1);
  // The fetched text is cached exactly as it arrived, which is the form the tests below write into
  // the preferences themselves.
  EXPECT_EQ(engine::PlayerPrefs::GetString("level_database", ""), RemoteList(RemoteLevel(3) + "," + RemoteLevel(6, 9)));
  // The switch is read at each request, so setting it after the remote list has loaded takes
  // effect on the next GetLevel.
  game().ignoreRemoteLevel = true;
  EXPECT_EQ(TileColOf(3), 0) << "ignored even when loaded";
}

TEST_F(LevelChoiceTest, ARemoteReplacementPlaysWhenItsNumberStarts) {
  BuildWithRemote(RemoteList(RemoteLevel(2)));
  tovan::BaseFrameworkView::PlayerData().tutorialStep = -1;
  // The current level is chosen before play begins, so the game itself asks for level 2 and finds
  // the remote entry.
  tovan::BaseFrameworkView::PlayerData().currentLevel.SetValue(2);
  PlayAndBuild();
  ASSERT_EQ(game().loadedStates.size(), 1u);
  EXPECT_EQ(game().loadedStates[0].tiles, (std::vector<tiles::Tile>{{1, 2, 0, 7, 40}}));
}

TEST_F(LevelChoiceTest, WithoutAFetchTheCachedListServes) {
  // The cached text is in place before the launch, and the scripted fetch fails, so the cache is
  // the only source of a remote level.
  engine::PlayerPrefs::SetString("level_database", RemoteList(RemoteLevel(1, 11)));
  sdk::RemoteConfig::DefaultInstance().ScriptFetch(sdk::FetchScript::Faulted());
  Build();
  Load();
  RunFor(1.0f);
  ASSERT_FALSE(tovan::FireBaseController::FireBaseRemoteReady());
  game().OnRemoteConfigFetched(false);
  EXPECT_EQ(TileColOf(1), 11);
}

TEST_F(LevelChoiceTest, AFetchWithoutTheKeyForgetsTheCachedList) {
  engine::PlayerPrefs::SetString("level_database", RemoteList(RemoteLevel(1, 11)));
  // A fetch that succeeds without the key counts as the list being withdrawn, so the cached copy
  // is erased. A failed fetch, as in the test above, leaves it in use.
  sdk::RemoteConfig::DefaultInstance().ScriptFetch(sdk::FetchScript::Completed({{"other", "1"}}));
  Build();
  Load();
  RunFor(1.0f);
  EXPECT_EQ(TileColOf(1), 0);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("level_database"));
}

// A remote list that cannot be read is never cached, and one an older build cached is dropped at its first failure:
// the failure is logged once, not again at every launch.
TEST_F(LevelChoiceTest, AnUnreadableRemoteListIsNotKeptInTheCache) {
  const std::string good = RemoteList(RemoteLevel(1, 11));
  // The first text is not JSON at all; the second is valid JSON whose levels field is a number.
  // Both must end in the same logged failure.
  for (const char* bad : {"{{{{", R"({"levels":17})"}) {
    SCOPED_TRACE(bad);
    // A good list is cached first, so the test can tell that a bad fetch neither overwrites nor
    // erases it.
    engine::PlayerPrefs::SetString("level_database", good);
    BuildWithRemote(bad);
    EXPECT_EQ(log().Count("the remote level list cannot be read"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("level_database", ""), good);
    EXPECT_EQ(TileColOf(1), 11) << "the cached list serves";
    RelaunchGame();

    // Now the bad text is the cached one and the fetch fails. The first launch logs the failure
    // and drops the text; the second finds nothing cached and logs nothing.
    engine::PlayerPrefs::SetString("level_database", bad);
    for (int launch = 0; launch < 2; ++launch) {
      log().Clear();
      sdk::RemoteConfig::DefaultInstance().ScriptFetch(sdk::FetchScript::Faulted());
      Build();
      Load();
      RunFor(1.0f);
      game().OnRemoteConfigFetched(false);
      EXPECT_EQ(log().Count("the remote level list cannot be read"), launch == 0 ? 1 : 0) << "launch " << launch;
      EXPECT_EQ(engine::PlayerPrefs::GetString("level_database", ""), "") << "no longer cached";
      EXPECT_EQ(TileColOf(1), 0) << "the local level serves";
      RelaunchGame();
    }
  }
}

TEST_F(LevelChoiceTest, HostileReplacementListsChangeNothingAndCrashNothing) {
  std::string hugeTiles;
  // The comma goes before each tile except the first, which keeps the long text valid JSON.
  for (int i = 0; i < 500; ++i) hugeTiles += std::string(i ? "," : "") + R"({"type":0,"dir":0,"path":-1})";
  struct Case {
    const char* name;
    std::string text;
  };
  // The cases break either a value inside a level, such as type 7 or direction 4, or the text as a
  // whole. Where a numeric id is given it is 1, so local level 1 is the one that must survive.
  const std::vector<Case> cases = {
      {"bad type", RemoteList(R"({"id":1,"tiles":[{"type":7,"dir":0}]})")},
      {"negative type", RemoteList(R"({"id":1,"tiles":[{"type":-2147483648,"dir":0}]})")},
      {"bad direction", RemoteList(R"({"id":1,"tiles":[{"type":0,"dir":4}]})")},
      {"path 99", RemoteList(R"({"id":1,"tiles":[{"type":0,"dir":0,"path":99}],"routes":[{"xs":[0,1],"zs":[0,1]}]})")},
      {"huge count", RemoteList(R"({"id":1,"tiles":[)" + hugeTiles + "]}")},
      {"far cell", RemoteList(R"({"id":1,"tiles":[{"type":0,"dir":0,"col":2147483647,"row":0}]})")},
      {"setting", RemoteList(R"({"id":1,"setting":3,"tiles":[{"type":0,"dir":0}]})")},
      {"short route", RemoteList(R"({"id":1,"tiles":[{"type":0,"dir":0,"path":0}],"routes":[{"xs":[0],"zs":[0]}]})")},
      {"uneven route", RemoteList(R"({"id":1,"tiles":[{"type":0,"dir":0}],"routes":[{"xs":[0,1,2],"zs":[0]}]})")},
      {"no tiles", RemoteList(R"({"id":1,"tiles":[]})")},
      {"wrong kind", RemoteList(R"({"id":"one","tiles":{}})")},
      {"not a list", R"({"levels":17})"},
      {"not json", "{{{{"},
      {"number too big", RemoteList(R"({"id":1,"tiles":[{"type":99999999999999999999}]})")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildWithRemote(c.text);
    EXPECT_EQ(TileColOf(1), 0) << "the local level serves";
    // The message depends on how far the text got before it was refused, so the two counts are
    // added and one is enough.
    EXPECT_GE(log().Count("tovan : remote level") + log().Count("the remote level list cannot be read"), 1);
    tovan::BaseFrameworkView::PlayerData().tutorialStep = -1;
    tovan::BaseFrameworkView::PlayerData().currentLevel.SetValue(1);
    // The level is also played, because the board that is built must match the two tiles of local
    // level 1, not just the lookup.
    PlayAndBuild();
    ASSERT_EQ(game().loadedStates.size(), 1u);
    EXPECT_EQ(game().loadedStates[0].tiles, levels->levels[1].tiles);
    // Each case ends with a relaunch, so the next one builds its scene from a fresh start.
    RelaunchGame();
  }
}

TEST_F(LevelChoiceTest, AnInvalidLevelIsDroppedAndItsValidNeighboursKept) {
  BuildWithRemote(RemoteList(RemoteLevel(2) + R"(,{"id":3,"tiles":[{"type":0,"dir":9}]},)" + RemoteLevel(4, 12)));
  EXPECT_EQ(TileColOf(2), 7);
  EXPECT_EQ(TileColOf(3), 0);
  EXPECT_EQ(TileColOf(4), 12);
  // The 1 in the message is the position in the remote list, counted from 0, and the 3 is the
  // level's id.
  EXPECT_EQ(log().Count("tovan : remote level 1 (id 3) refused, the local level serves: tile direction"), 1);
}

}  // namespace gametest
