// The data assets the scene reads at start: the shipped files are complete records, values in a file reach the
// record over the built-in defaults, and a missing or bad file gives a clear log line and the defaults whole. The
// level list keeps its good levels when some are bad.
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/scene/GameScene.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonRecord.h"
#include "tests/app/host/TemporaryFolder.h"
#include "tests/support/LogCapture.h"

namespace Mobrix {
namespace {

using engine::Json;

/// One asset kind: its shipped file, its loader (the loaded record as JSON), and what its log lines call it.
struct Asset {
  const char* file;
  std::function<Json(const std::string&)> load;
  const char* what;
};

Json CurrentGameSettingJson(const CurrentGameSetting& setting) {
  // The file holds the framework's fields beside the game's own.
  Json json = engine::ToJson(static_cast<const tovan::BaseCurrentGameSetting&>(setting));
  json.update(engine::ToJson(setting));
  return json;
}

const Asset kAssets[] = {
    {GameScene::kGameSettingFile,
     [](const std::string& path) { return engine::ToJson(*GameScene::LoadGameSetting(path)); }, "game setting"},
    {GameScene::kCurrentGameSettingFile,
     [](const std::string& path) { return CurrentGameSettingJson(*GameScene::LoadCurrentGameSetting(path)); },
     "current game setting"},
    {GameScene::kShopFile, [](const std::string& path) { return engine::ToJson(*GameScene::LoadShop(path)); },
     "shop catalogue"},
    {GameScene::kRemoteDefaultsFile,
     [](const std::string& path) { return engine::ToJson(*GameScene::LoadRemoteDefaults(path)); },
     "remote-configuration defaults list"},
    {GameScene::kSdkDefaultsFile,
     [](const std::string& path) { return engine::ToJson(*GameScene::LoadSdkDefaults(path)); },
     "list of simulated SDK defaults"},
};

const Asset& AssetOf(const std::string& file) {
  for (const Asset& asset : kAssets)
    if (file == asset.file) return asset;
  throw std::invalid_argument(file);
}

Json ShippedJson(const std::string& file) {
  std::optional<std::string> text = engine::Files::ReadAllText(GameScene::AssetPath(file));
  return text ? Json::parse(*text, nullptr, false) : Json();
}

class AssetFiles : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) {
    std::string path = _folder / name;
    std::ofstream(path) << text;
    return path;
  }

  tovan::host::testing::TemporaryFolder _folder;
  testkit::LogCapture _log;
};

TEST_F(AssetFiles, EachShippedFileIsItsRecordWholeAndLoadsWithoutComplaint) {
  for (const Asset& asset : kAssets) {
    SCOPED_TRACE(asset.file);
    const Json shipped = ShippedJson(asset.file);
    ASSERT_TRUE(shipped.is_object());
    // Every member the record declares is in the file under its own name, with the value the record holds: a
    // misspelt member would be ignored by the reader and show here.
    EXPECT_EQ(asset.load(GameScene::AssetPath(asset.file)), shipped);
  }
  EXPECT_TRUE(_log.Problems().empty()) << ::testing::PrintToString(_log.Problems());
}

TEST_F(AssetFiles, ValuesFromAFileReachTheRecordAndAbsentMembersKeepTheBuiltInDefaults) {
  struct Case {
    const char* file;
    std::string text;
    const char* pointer;
    Json expected;
  };
  const Case cases[] = {
      {GameScene::kGameSettingFile, R"({"openTimesToOfferShow": 7})", "/openTimesToOfferShow", 7},
      // The built-in input delay stays when the file does not name it.
      {GameScene::kGameSettingFile, R"({"time": {"delayStartGame": 1.5}})", "/time/delayStartInput", 0.3},
      {GameScene::kGameSettingFile, R"({"time": {"delayStartGame": 1.5}})", "/time/delayStartGame", 1.5},
      // The framework's field and the game's own come from the one object.
      {GameScene::kCurrentGameSettingFile, R"({"timeToHintIdle": 25, "tutorialLevelTo": 5})", "/timeToHintIdle", 25},
      {GameScene::kCurrentGameSettingFile, R"({"timeToHintIdle": 25, "tutorialLevelTo": 5})", "/tutorialLevelTo", 5},
      {GameScene::kShopFile,
       R"({"shopItems": [{"price": {"quantity": 0, "amount": 150, "priceKey": {"key": 30}},
                          "products": [{"quantity": 7, "amount": 1, "index": 2}]}]})",
       "/shopItems/0/price/amount", 150},
      {GameScene::kRemoteDefaultsFile, R"({"defaultConfigs": [{"dataType": 1, "defaultInt": 12, "key": 14}]})",
       "/defaultConfigs/0/defaultInt", 12},
      // The store keeps its own timing when the file names only the ads'.
      {GameScene::kSdkDefaultsFile, R"({"ads": {"fillAfter": 0.25}})", "/ads/fillAfter", 0.25},
      {GameScene::kSdkDefaultsFile, R"({"ads": {"fillAfter": 0.25}})", "/store/screenSeconds", 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.pointer);
    const Json loaded = AssetOf(c.file).load(Write(c.file, c.text));
    EXPECT_EQ(loaded.at(Json::json_pointer(c.pointer)), c.expected);
  }
  EXPECT_TRUE(_log.Problems().empty()) << ::testing::PrintToString(_log.Problems());
}

TEST_F(AssetFiles, AMissingOrBadFileIsLoggedAndGivesTheBuiltInDefaultsWhole) {
  // The built-in game setting differs from a bare record by its input delay, without which no touch is taken.
  EXPECT_EQ(AssetOf(GameScene::kGameSettingFile).load(_folder / "none.json").at("/time/delayStartInput"_json_pointer),
            0.3);
  struct Case {
    const char* file;
    std::string text;
    std::string says;
  };
  const Case cases[] = {
      {GameScene::kGameSettingFile, "", "is not a game setting ("},
      {GameScene::kGameSettingFile, R"({"openTimesToOfferShow": 7)", "is not a game setting ("},
      // The member read before the bad one must not stay behind.
      {GameScene::kGameSettingFile, R"({"openTimesToOfferShow": 7, "playTimesToOfferShow": "three"})",
       "playTimesToOfferShow"},
      // Values a remote replacement may not bring are refused from a file too.
      {GameScene::kGameSettingFile, R"({"openTimesToOfferShow": 7, "adBreakReward": {"quantity": 0, "amount": -5}})",
       "is not a game setting ("},
      {GameScene::kCurrentGameSettingFile, R"({"tutorialLevelTo": 5, "timeToHintIdle": "soon"})",
       "is not a current game setting ("},
      {GameScene::kShopFile, R"([1, 2])", "is not a shop catalogue ("},
      {GameScene::kShopFile, R"({"rewards": [{"quantity": 0, "amount": -100}]})", "is not a shop catalogue ("},
      {GameScene::kRemoteDefaultsFile, R"({"listIntCollectionKeys": [150], "defaultConfigs": {"dataType": 1}})",
       "is not a remote-configuration defaults list ("},
      {GameScene::kSdkDefaultsFile, R"({"ads": {"fillAfter": -1}})", "ads.fillAfter is not a time of 0 to 3600 s"},
      {GameScene::kSdkDefaultsFile, R"({"store": {"screenSeconds": 1e300}})", "store.screenSeconds is not a time"},
      {GameScene::kSdkDefaultsFile, R"({"ads": {"rewardAmount": -2}})", "ads.rewardAmount is negative"},
      {GameScene::kSdkDefaultsFile, R"({"ads": {"fillAfter": "soon"}})", "fillAfter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.text);
    const Asset& asset = AssetOf(c.file);
    const Json defaults = asset.load(_folder / "none.json");
    EXPECT_TRUE(_log.Contains("tovan : GameScene: no " + std::string(asset.what) + " at " + (_folder / "none.json") +
                              "; the built-in defaults are used"));
    _log.Clear();
    const std::string path = Write(c.file, c.text);
    EXPECT_EQ(asset.load(path), defaults);
    ASSERT_EQ(_log.Problems().size(), 1u);
    EXPECT_TRUE(_log.Problems()[0].starts_with("tovan : GameScene: " + path)) << _log.Problems()[0];
    EXPECT_NE(_log.Problems()[0].find(c.says), std::string::npos) << _log.Problems()[0];
    EXPECT_TRUE(_log.Problems()[0].ends_with("; the built-in defaults are used")) << _log.Problems()[0];
    _log.Clear();
  }
}

/// A level list of the shipped first level, with `change` made to copy `bad` (1-based) and ids 1, 2, 3.
Json ListWithABadLevel(int bad, const std::function<void(Json&)>& change) {
  const Json first = ShippedJson("LevelDatabase.json").at("levels").at(0);
  Json list = {{"startLoopRandomFrom", 2}, {"levels", Json::array()}};
  for (int id = 1; id <= 3; ++id) {
    Json level = first;
    level["id"] = id;
    if (id == bad) change(level);
    list["levels"].push_back(level);
  }
  return list;
}

TEST_F(AssetFiles, ALevelThatCannotBeReadOrPlayedIsLeftOutAndTheOthersStay) {
  struct Case {
    std::function<void(Json&)> change;
    std::string reason;
  };
  const Case cases[] = {
      {[](Json& level) { level["items"] = Json::array(); }, "it has no items"},
      {[](Json& level) { level["setting"] = 7; }, "the board has no road 7"},
      {[](Json& level) { level["items"][0]["path"] = 2; }, "an item walks route 2 of 0"},
      {[](Json& level) { level["items"][0]["path"] = -1; }, "an item walks route -1 of 0"},
      {[](Json& level) { level["items"][0]["direction"] = 99; }, "an item faces direction 99"},
      {[](Json& level) { level["items"][0]["direction"] = -1; }, "an item faces direction -1"},
      {[](Json& level) { level["items"][0]["position"]["col"] = 1000000000; },
       "an item stands off the board at 1000000000/"},
      {[](Json& level) { level["items"][0]["position"]["row"] = -7; }, "an item stands off the board at "},
      {[](Json& level) { level["items"][0]["key"] = 3; }, "an item has no template (type 0, key 3)"},
      {[](Json& level) { level["items"][0]["type"] = 9; }, "an item has no template (type 9, key 0)"},
      {[](Json& level) {
         level["paths"] = Json::array({{{"cols", {1, 2}}, {"rows", {1}}}});
       },
       "a route has 2 columns and 1 rows"},
      {[](Json& level) {
         level["paths"] = Json::array({{{"cols", {1, 500}}, {"rows", {1, 1}}}});
       },
       "a route leaves the board at 500/1"},
      {[](Json& level) { level["items"][0]["position"]["col"] = 1e10; },
       "it cannot be read: items[0].position: col: 10000000000.0 does not fit"},
      {[](Json& level) { level["time"] = "soon"; }, "it cannot be read: "},
      {[](Json& level) { level = 5; }, "it cannot be read: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const std::string path = Write("levels.json", ListWithABadLevel(2, c.change).dump());
    LevelDatabase levels;
    GameScene::LoadLevels(path, levels);
    ASSERT_EQ(levels.levels.size(), 2u);
    EXPECT_EQ(levels.levels[0].id, 1);
    EXPECT_EQ(levels.levels[1].id, 3);
    EXPECT_EQ(levels.startLoopRandomFrom, 2);
    ASSERT_EQ(_log.Problems().size(), 1u);
    EXPECT_TRUE(_log.Problems()[0].starts_with("tovan : GameScene: level 2 of " + path + " is left out: " + c.reason))
        << _log.Problems()[0];
    _log.Clear();
  }
}

TEST_F(AssetFiles, AListThatIsNotALevelListLeavesNoLevels) {
  struct Case {
    std::string text;
    std::string says;
  };
  const Case cases[] = {
      {"{\"levels\": [", "is not a level list (malformed JSON: "},
      {"{\"startLoopRandomFrom\": 3}", "is not a level list (no array \"levels\"); the game has no levels"},
      {"{\"levels\": {}}", "is not a level list (no array \"levels\"); the game has no levels"},
      {"{\"startLoopRandomFrom\": \"x\", \"levels\": []}", "is not a level list (startLoopRandomFrom"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string path = Write("levels.json", c.text);
    LevelDatabase levels;
    levels.levels.emplace_back();
    GameScene::LoadLevels(path, levels);
    EXPECT_TRUE(levels.levels.empty());
    ASSERT_EQ(_log.Problems().size(), 1u);
    EXPECT_NE(_log.Problems()[0].find("tovan : GameScene: " + path + " " + c.says), std::string::npos)
        << _log.Problems()[0];
    _log.Clear();
  }
  LevelDatabase levels;
  GameScene::LoadLevels(_folder / "none.json", levels);
  EXPECT_TRUE(
      _log.Contains("tovan : GameScene: no level list at " + (_folder / "none.json") + "; the game has no levels"));
}

}  // namespace
}  // namespace Mobrix
