// The program over its data: the files a headless run leaves, a second run that goes on from the level reached,
// and bad input (a damaged player file, a removed or unwritable data folder, bad data assets) that gives a clear
// message and a game that still plays, never a crash.
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/scene/GameScene.h"
#include "platform/engine/Application.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/app/host/ProgramRun.h"
#include "tests/app/host/RunningProgram.h"
#include "tests/app/host/TemporaryFolder.h"
#include "tests/support/NestedJson.h"
#include "tests/support/kernel/PlayerFile.h"

namespace tovan::host {
namespace {

namespace fs = std::filesystem;
using testing::ProgramRun;

std::string Text(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

engine::Json JsonOf(const fs::path& path) { return engine::Json::parse(Text(path), nullptr, false); }

/// The saved current level (0-based) of the player file in `data`, or -1 when it has none.
int SavedLevel(const fs::path& data) {
  const engine::Json player = JsonOf(data / "ReactivePlayerData.json");
  const engine::Json::json_pointer at("/currentLevel/value");
  return player.is_object() && player.contains(at) ? player.at(at).get<int>() : -1;
}

std::set<std::string> FileNames(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

ProgramRun PlayLevels(const std::string& range, const std::string& data, const std::vector<std::string>& env = {}) {
  return ProgramRun::Of({"--headless", "--levels", range, "--seed", "4", "--data", data}, env);
}

bool Says(const ProgramRun& run, const std::string& text) { return run.output.find(text) != std::string::npos; }

/// How many times the run printed `text`.
int Count(const ProgramRun& run, const std::string& text) {
  int count = 0;
  for (std::size_t at = run.output.find(text); at != std::string::npos; at = run.output.find(text, at + 1)) ++count;
  return count;
}

TEST(Data, AHeadlessRunLeavesThePlayerDayAndWeekRecordsAndThePreferencesAndTheNextRunGoesOn) {
  testing::TemporaryFolder folder;
  const fs::path data = folder / "data";
  // Past the tutorial levels: while the tutorial runs, play discards the game save, a won one too.
  ProgramRun first = PlayLevels("1-4", data);
  ASSERT_EQ(first.status, 0) << first.output;

  // Written whole with no temporary file left behind; nothing else in the folder but the lock the game held, the
  // two slots of the progress journal and its done mark, past every step in them once the last one reached the files.
  std::set<std::string> names = FileNames(data);
  names.erase("prefs.db-wal");
  names.erase("prefs.db-shm");
  EXPECT_EQ(names, (std::set<std::string>{".lock", "PlayerDailyData.json", "PlayerWeeklyData.json", "Progress.done",
                                          "Progress.journal", "Progress.2.journal", "ReactivePlayerData.json",
                                          "SimulatedAnalytics.log", "prefs.db"}));
  // "tovan-journal-done <step>" and "tovan-journal <step> <length> <checksum>": the number after the first space.
  const auto stepOf = [](const std::string& text) { return std::stoull(text.substr(text.find(' ') + 1)); };
  const unsigned long long done = stepOf(Text(data / "Progress.done"));
  EXPECT_GT(done, 0u);
  for (const char* slot : {"Progress.journal", "Progress.2.journal"}) {
    EXPECT_LE(stepOf(Text(data / slot)), done) << slot << " holds a step not marked done";
  }
  // The run ends on the win popup of level 4: the player record holds level 4 (index 3), the won game save holds
  // the rest of the way on.
  EXPECT_EQ(SavedLevel(data), 3);
  EXPECT_EQ(JsonOf(data / "ReactivePlayerData.json").at("/tutorialStep"_json_pointer), -1);
  const engine::Json day = JsonOf(data / "PlayerDailyData.json");
  ASSERT_TRUE(day.is_object()) << Text(data / "PlayerDailyData.json");
  EXPECT_TRUE(day.contains("customPropertyList") && day.contains("dailyQuestData")) << day.dump();
  EXPECT_TRUE(JsonOf(data / "PlayerWeeklyData.json").contains("shopPriceStock"));
  EXPECT_GT(fs::file_size(data / "prefs.db"), 0u);

  // Without a range the automatic player presses Play: the won save moves the player on to level 5.
  // The game's own events are information: shown with --log info.
  ProgramRun second =
      ProgramRun::Of({"--headless", "--autoplay", "--frames", "4000", "--seed", "4", "--data", data, "--log", "info"});
  EXPECT_EQ(second.status, 0) << second.output;
  EXPECT_TRUE(Says(second, "Last Game Save is win, play next game")) << second.output;
  EXPECT_TRUE(Says(second, "level 5: won")) << second.output;
  EXPECT_FALSE(Says(second, "level 4: ")) << second.output;
  EXPECT_GE(SavedLevel(data), 4);
}

TEST(Data, ACorruptedPlayerFileIsKeptAsideAndTheGamePlaysOnWithAFreshRecord) {
  testing::TemporaryFolder folder;
  const fs::path data = folder / "data";
  fs::create_directories(data);
  const std::string damaged = "{\"currentLevel\": {\"value\": 4}, \"gold\": {\"val";
  std::ofstream(data / "ReactivePlayerData.json") << damaged;

  ProgramRun run = PlayLevels("1-1", data);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Says(run, "STORAGE: " + (data / "ReactivePlayerData.json").string() + " could not be read ("))
      << run.output;
  EXPECT_TRUE(Says(run, "it was moved to " + (data / "ReactivePlayerData.json.corrupt").string())) << run.output;
  EXPECT_TRUE(Says(run, "level 1: won")) << run.output;
  // The damaged progress is kept as it was, for a person to recover; the fresh record is saved beside it.
  EXPECT_EQ(Text(data / "ReactivePlayerData.json.corrupt"), damaged);
  EXPECT_EQ(SavedLevel(data), 0);
  EXPECT_EQ(JsonOf(data / "ReactivePlayerData.json").at("/playTimes"_json_pointer), 1);
}

// An interrupted save whose player file a start cannot write (a folder stands in its way): the run plays from the
// journal's record and keeps it in the journal, and a later start that can write the file completes it.
TEST(Data, AnInterruptedSaveThatAStartCannotCompleteIsKeptUntilAStartCan) {
  testing::TemporaryFolder folder;
  const fs::path data = folder / "data";
  ASSERT_EQ(PlayLevels("1-3", data).status, 0);
  const fs::path playerFile = data / "ReactivePlayerData.json";
  engine::Json player = JsonOf(playerFile);
  ASSERT_TRUE(player.is_object()) << Text(playerFile);
  const int gold = player.at("gold").at("value").get<int>() + 1000;
  player["gold"]["value"] = gold;
  const engine::Json journal = {{"files", {{{"name", "ReactivePlayerData.json"}, {"text", player.dump()}}}},
                                {"marks", engine::Json::array()}};
  engine::Application::SetPersistentDataPath(data.string());
  EXPECT_EQ(testkit::LeaveJournalStep(journal.dump()), 0);
  engine::Application::SetPersistentDataPath("");
  fs::remove(playerFile);
  fs::create_directories(playerFile / "blocker");

  ProgramRun blocked = PlayLevels("4-4", data);
  EXPECT_TRUE(Says(blocked, "STORAGE: could not complete the interrupted save of ReactivePlayerData.json"))
      << blocked.output;
  EXPECT_TRUE(Says(blocked, "level 4: won")) << blocked.output;
  fs::remove_all(playerFile);

  ProgramRun next = PlayLevels("5-5", data);
  EXPECT_EQ(next.status, 0) << next.output;
  player = JsonOf(playerFile);
  ASSERT_TRUE(player.is_object()) << Text(playerFile);
  EXPECT_GT(player.at("gold").at("value").get<int>(), gold) << "the journal's gold and the wins' after it";
}

TEST(Data, ARemovedDataFolderIsMadeAgainAndTheGameStartsOver) {
  testing::TemporaryFolder folder;
  const fs::path data = folder / "player/data";
  ASSERT_EQ(PlayLevels("1-2", data).status, 0);
  ASSERT_EQ(SavedLevel(data), 1);
  fs::remove_all(folder / "player");

  ProgramRun run = PlayLevels("1-1", data);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Says(run, "level 1: won")) << run.output;
  EXPECT_EQ(SavedLevel(data), 0);
  EXPECT_EQ(JsonOf(data / "ReactivePlayerData.json").at("/playTimes"_json_pointer), 1);
}

TEST(Data, AnUnwritableDataFolderStillRunsTheGameAndSaysThatSavingFails) {
  testing::TemporaryFolder folder;
  // A regular file where the folder should be: nothing can be written under it, whoever runs the test.
  const fs::path data = folder / "data";
  std::ofstream(data) << "a file, not a folder";

  ProgramRun run = PlayLevels("1-1", data);
  EXPECT_NE(run.status, 0) << "its progress was not kept: " << run.output;
  EXPECT_TRUE(Says(run, "tovan: cannot use the data folder " + data.string())) << run.output;
  EXPECT_TRUE(Says(run, "STORAGE: progress could not be saved in ")) << run.output;
  EXPECT_TRUE(Says(run, "tovan: progress was not saved")) << run.output;
  EXPECT_TRUE(Says(run, "level 1: won")) << run.output;
  EXPECT_EQ(Text(data), "a file, not a folder");
}

TEST(Data, ASecondGameOnAFolderInUseRefusesAtOnceAndLeavesTheFirstGamesFilesAlone) {
  using namespace std::chrono_literals;
  testing::TemporaryFolder folder;
  const fs::path data = folder / "data";
  testing::RunningProgram first({"--headless", "--autoplay", "--seed", "3", "--data", data}, folder / "first");
  const auto limit = std::chrono::steady_clock::now() + 30s;
  while (first.Output().find("tovan: headless, data folder") == std::string::npos &&
         std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(5ms);
  }
  ASSERT_FALSE(first.Wait(0ms)) << first.Output();
  // A temporary file of the live game, as far as a start can tell (a name its own saves never take, so they leave it).
  std::ofstream(data / "Scratch.json.tmp") << "being written";

  const auto start = std::chrono::steady_clock::now();
  ProgramRun second = ProgramRun::Of({"--headless", "--levels", "1-1", "--seed", "3", "--data", data});
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << "refused at once, not after a game";
  EXPECT_EQ(second.status, 1) << second.output;
  EXPECT_EQ(second.output, "tovan: the data folder " + data.string() +
                               " is in use by another game; close that game or choose another folder with --data\n");
  EXPECT_TRUE(fs::exists(data / "Scratch.json.tmp"));
  EXPECT_FALSE(first.Wait(0ms)) << "the first game plays on";

  first.Signal(SIGTERM);
  ASSERT_TRUE(first.Wait(20s));
  ProgramRun third = PlayLevels("1-1", data);
  EXPECT_EQ(third.status, 0) << third.output;
  EXPECT_FALSE(fs::exists(data / "Scratch.json.tmp")) << "no game holds the folder: the leftover goes";
}

/// A copy of the shipped assets with `file` replaced by `text`.
std::string AssetsWith(const testing::TemporaryFolder& folder, const std::string& file, const std::string& text) {
  const fs::path assets = folder / "assets";
  fs::copy(Mobrix::GameScene::AssetsFolder(), assets, fs::copy_options::recursive);
  std::ofstream(assets / file) << text;
  return assets;
}

TEST(Data, BadDataAssetsAreNamedAndTheGameStillPlays) {
  engine::Json levels = JsonOf(fs::path(Mobrix::GameScene::LevelListPath()));
  levels["levels"][1]["items"] = engine::Json::array();
  struct Case {
    std::string file;
    std::string text;
    std::string says;
  };
  const Case cases[] = {
      {"LevelDatabase.json", levels.dump(), "LevelDatabase.json is left out: it has no items"},
      {Mobrix::GameScene::kGameSettingFile, "{\"time\": 3}", "GameSetting.json is not a game setting ("},
      {Mobrix::GameScene::kShopFile, "not JSON", "ShopDatabase.json is not a shop catalogue ("},
      {Mobrix::GameScene::kRemoteDefaultsFile, "",
       "DefaultRemoteDatabase.json is not a remote-configuration defaults list ("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    testing::TemporaryFolder folder;
    const std::string assets = AssetsWith(folder, c.file, c.text);
    ProgramRun run = PlayLevels("1-2", folder / "data", {"TOVAN_ASSETS_DIR=" + assets});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Says(run, c.says)) << run.output;
    EXPECT_TRUE(Says(run, "levels 1-2: 2 won, 0 lost")) << run.output;
  }
}

/// The saved balance `field` of the player file in `data`, or -1 when it has none.
int SavedBalance(const fs::path& data, const std::string& field) {
  const engine::Json player = JsonOf(data / "ReactivePlayerData.json");
  const engine::Json::json_pointer at("/" + field + "/value");
  return player.is_object() && player.contains(at) ? player.at(at).get<int>() : -1;
}

// Each hostile number is named once with its field; that field alone falls back (the rest of the file is kept, here
// 40 medals), so the game plays from level 1. Only bytes that are no JSON set the file aside.
TEST(Data, HostilePlayerNumbersAreNamedAndTheGamePlaysFromLevelOne) {
  struct Case {
    std::string player;
    std::string says;
    bool setAside = false;
  };
  const Case cases[] = {
      {R"({"currentLevel":{"value":1e300}})",
       "currentLevel.value: 1e+300 does not fit in a 32-bit integer; it reads as 0"},
      {R"({"currentLevel":{"value":1000000000000000000000000000000}})",
       "currentLevel.value: 1e+30 does not fit in a 32-bit integer; it reads as 0"},
      {R"({"currentLevel":{"value":-2147483649}})", "currentLevel.value: -2147483649 does not fit in a 32-bit integer"},
      {R"({"currentLevel":{"value":-2147483648}})", "currentLevel -2147483648 is outside 0..1000000000"},
      {R"({"currentLevel":{"value":2147483647}})", "currentLevel 2147483647 is outside 0..1000000000"},
      {R"({"currentLevel":{"value":-5}})", "currentLevel -5 is outside 0..1000000000"},
      {R"({"gold":{"value":1e300}})", "gold.value: 1e+300 does not fit in a 32-bit integer; it reads as its default"},
      {R"({"gem":{"value":1e20}})", "gem.value: 1e+20 does not fit in a 32-bit integer; it reads as its default"},
      {R"({"gold":{"value":1e10}})", "gold.value: 10000000000.0 does not fit in a 32-bit integer"},
      {R"({"gem":{"value":2.9}})", "gem.value: expected an integer, found 2.9; it reads as its default"},
      {R"({"gold":{"value":-40}})", "gold -40 is outside 0 and above; it reads as 0"},
      {R"({"gold":{"value":1e999}})", "malformed JSON", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.player);
    testing::TemporaryFolder folder;
    const fs::path data = folder / "data";
    fs::create_directories(data);
    engine::Json player = engine::Json::parse(c.player, nullptr, false);
    if (!player.is_discarded()) player["medal"] = {{"value", 40}};
    std::ofstream(data / "ReactivePlayerData.json") << (player.is_discarded() ? c.player : player.dump());
    ProgramRun run = PlayLevels("1-2", data);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Count(run, c.says), 1) << run.output;
    EXPECT_FALSE(Says(run, "runtime error")) << run.output;
    EXPECT_TRUE(Says(run, "levels 1-2: 2 won, 0 lost")) << run.output;
    EXPECT_EQ(fs::exists(data / "ReactivePlayerData.json.corrupt"), c.setAside);
    // Written back in range, never wrapped; the fields that were sound kept.
    EXPECT_GE(SavedLevel(data), 0);
    EXPECT_LE(SavedLevel(data), 2);
    EXPECT_GE(SavedBalance(data, "gold"), 0);
    EXPECT_GE(SavedBalance(data, "gem"), 0);
    EXPECT_EQ(SavedBalance(data, "medal"), c.setAside ? 0 : 40);
  }
}

/// The shipped level list with every level passed through `edit`.
std::string LevelsEdited(const std::function<void(engine::Json& level, std::size_t index)>& edit) {
  engine::Json levels = JsonOf(fs::path(Mobrix::GameScene::LevelListPath()));
  for (std::size_t i = 0; i < levels["levels"].size(); ++i) edit(levels["levels"][i], i);
  return levels.dump();
}

TEST(Data, BadLevelsAreLeftOutAndAListWithoutOneEndsTheRunAtOnce) {
  const std::string badLevels = LevelsEdited([](engine::Json& level, std::size_t index) {
    if (index == 1) level["items"][0]["direction"] = 99;
    if (index == 2) level["items"][0]["position"]["col"] = 1000000000;
  });
  const std::string intsAsStrings =
      LevelsEdited([](engine::Json& level, std::size_t) { level["time"] = std::to_string(level["time"].get<int>()); });
  const std::string deep = "{\"levels\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  struct Case {
    const char* name;
    std::optional<std::string> list;
    int status;
    std::vector<std::string> says;
  };
  const Case cases[] = {
      {"bad levels",
       badLevels,
       0,
       {"level 2 of", "is left out: an item faces direction 99", "level 3 of",
        "is left out: an item stands off the board at 1000000000/", "levels 1-5: 5 won, 0 lost"}},
      {"missing list", std::nullopt, 2, {"no level list at", "the level list has no playable level"}},
      {"deep list",
       deep,
       2,
       {"is not a level list (a text nested deeper than 32 levels)", "the level list has no playable level"}},
      {"ints as strings",
       intsAsStrings,
       2,
       {"time: expected an integer, found string", "the level list has no playable level"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TemporaryFolder folder;
    const std::string assets = AssetsWith(folder, "LevelDatabase.json", c.list.value_or(""));
    if (!c.list) fs::remove(fs::path(assets) / "LevelDatabase.json");
    const auto start = std::chrono::steady_clock::now();
    ProgramRun run = ProgramRun::Of({"--headless", "--levels", "1-5", "--seed", "4", "--data", folder / "data"},
                                    {"TOVAN_ASSETS_DIR=" + assets}, 30);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << run.output;
    EXPECT_EQ(run.status, c.status) << run.output;
    for (const std::string& text : c.says) EXPECT_TRUE(Says(run, text)) << text << "\n" << run.output;
  }
}

// Each hostile input, in a stored file or a shipped file, gives one log line that names it and a game that plays on:
// nothing deep enough to overflow the stack is parsed, no level the board cannot show is served, no setting leaves
// the board without input, and the store's counter never wraps.
TEST(Data, HostileInputsAreNamedOnceAndTheGamePlays) {
  const std::string noInput = R"({"time":{"delayStartInput":0}})";
  struct Case {
    const char* name;
    std::function<void(const testing::TemporaryFolder& folder, std::vector<std::string>& env)> setup;
    std::string says;
  };
  const auto dataFile = [](const char* file, std::string text) {
    return [file, text](const testing::TemporaryFolder& folder, std::vector<std::string>&) {
      const fs::path data = folder / "data";
      fs::create_directories(data);
      std::ofstream(data / file) << text;
    };
  };
  const auto asset = [](const char* file, std::string text) {
    return [file, text](const testing::TemporaryFolder& folder, std::vector<std::string>& env) {
      env.push_back("TOVAN_ASSETS_DIR=" + AssetsWith(folder, file, text));
    };
  };
  // The remote settings' text of an earlier run, as the preferences keep it for the start before the fetch.
  const auto cachedRemote = [](const char* key, std::string text) {
    return [key, text](const testing::TemporaryFolder& folder, std::vector<std::string>&) {
      const fs::path data = folder / "data";
      fs::create_directories(data);
      engine::Application::SetPersistentDataPath(data);
      engine::PlayerPrefs::SetString(key, text);
      engine::PlayerPrefs::Close();
      engine::Application::SetPersistentDataPath("");
    };
  };
  const auto colour = [](int value) {
    return LevelsEdited([value](engine::Json& level, std::size_t index) {
      if (index == 0) level["items"][0]["color"] = value;
    });
  };
  const Case cases[] = {
      {"deep player record", dataFile("ReactivePlayerData.json", testkit::NestedJson(400000)),
       "ReactivePlayerData.json could not be read (a text nested deeper than 32 levels)"},
      {"colour 5", asset("LevelDatabase.json", colour(5)), "is left out: a vehicle has colour 5 of 4"},
      {"colour INT_MIN", asset("LevelDatabase.json", colour(INT_MIN)),
       "is left out: a vehicle has colour -2147483648 of 4"},
      {"no input in the shipped settings", asset(Mobrix::GameScene::kGameSettingFile, noInput),
       "GameSetting.json is not a game setting (time.delayStartInput is 0, outside 0.05 to 10)"},
      {"no input in the cached remote settings", cachedRemote("game_setting", noInput),
       "the remote game_setting text is refused, the database in use stays: time.delayStartInput is 0, outside 0.05 "
       "to 10"},
      {"store counter at its limit",
       dataFile("SimulatedStore.json", R"({"nextTransaction":2147483647,"unfinished":[]})"),
       "nextTransaction is at its limit (2147483647); purchases fail"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TemporaryFolder folder;
    std::vector<std::string> env;
    c.setup(folder, env);
    ProgramRun run = PlayLevels("1-2", folder / "data", env);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Count(run, c.says), 1) << run.output;
    EXPECT_FALSE(Says(run, "runtime error")) << run.output;
    EXPECT_TRUE(Says(run, "levels 1-2: 2 won, 0 lost")) << run.output;
  }
}

// A player record that cannot be read for a reason other than its content (no read permission) is no damaged one:
// the run says so once and plays on memory, and the file is left exactly as it was.
TEST(Data, APlayerRecordThatCannotBeOpenedIsLeftInPlaceAndUnchanged) {
  testing::TemporaryFolder folder;
  const fs::path data = folder / "data";
  ASSERT_EQ(PlayLevels("1-2", data).status, 0);
  const fs::path record = data / "ReactivePlayerData.json";
  const std::string before = Text(record);
  ASSERT_EQ(SavedLevel(data), 1);
  fs::permissions(record, fs::perms::none);
  // Root reads any file: the run then takes the rights of an ordinary user, who may use the folder but not the file.
  std::vector<std::string> env;
  std::vector<std::string> arguments = {"--headless", "--levels", "1-1", "--seed", "4", "--data", data.string()};
  ProgramRun run;
  if (::geteuid() == 0) {
    fs::permissions(folder.path(), fs::perms::all);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.path()))
      if (entry.path() != record) fs::permissions(entry.path(), fs::perms::all);
    arguments.insert(arguments.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", TOVAN_PROGRAM});
    run = ProgramRun::OfProgram("setpriv", arguments);
  } else {
    run = ProgramRun::Of(arguments);
  }
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Count(run, record.string() + " cannot be read (Permission denied); it is left as it is"), 1) << run.output;
  EXPECT_TRUE(Says(run, "levels 1-1: 1 won, 0 lost")) << run.output;
  EXPECT_FALSE(fs::exists(data / "ReactivePlayerData.json.corrupt"));
  fs::permissions(record, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Text(record), before);
}

TEST(Data, ALevelRunOutOfTimeInARangeIsContinuedByAVideoAndItsOfferDoesNotComeBackOverTheNextOne) {
  // Ten seconds are too few for level 10: its time runs out with the offer of more time showing, the player takes it
  // by a rewarded video and wins, and the range goes on to level 11, which must not meet that offer again (a second
  // offer would be watched, or would hold the level from play).
  const std::string shortTime = LevelsEdited([](engine::Json& level, std::size_t index) {
    if (index == 9) level["time"] = 10;
  });
  testing::TemporaryFolder folder;
  const std::string assets = AssetsWith(folder, "LevelDatabase.json", shortTime);
  ProgramRun run = ProgramRun::Of({"--headless", "--levels", "10-12", "--seed", "1", "--data", folder / "data"},
                                  {"TOVAN_ASSETS_DIR=" + assets}, 60);
  EXPECT_EQ(run.status, 0) << "a run stopped by its time limit ends with 124\n" << run.output;
  EXPECT_TRUE(Says(run, "level 10: won")) << run.output;
  EXPECT_TRUE(Says(run, "continues watched: 1\n")) << run.output;
  EXPECT_TRUE(Says(run, "levels 10-12: 3 won, 0 lost\n")) << run.output;
}

TEST(Data, AHugeCurrentGameSettingIsBroughtIntoBoundsAndLevelOnePlays) {
  engine::Json setting = JsonOf(fs::path(Mobrix::GameScene::AssetsFolder()) / "CurrentGameSetting.json");
  // Every number at the end of its range: the int limit for integers, 3e38 for the rest.
  const std::function<void(engine::Json&)> huge = [&](engine::Json& value) {
    if (value.is_number_integer()) value = 2147483647;
    if (value.is_number_float()) value = 3e38;
    if (value.is_structured())
      for (engine::Json& inner : value) huge(inner);
  };
  huge(setting);
  testing::TemporaryFolder folder;
  const std::string assets = AssetsWith(folder, "CurrentGameSetting.json", setting.dump());
  ProgramRun run = ProgramRun::Of({"--headless", "--levels", "1-1", "--seed", "4", "--data", folder / "data"},
                                  {"TOVAN_ASSETS_DIR=" + assets}, 30);
  EXPECT_EQ(run.status, 0) << run.output;
  for (const char* field : {"delayToShowPopupWin", "cooldownCombo", "timeToHintIdle", "moveSpeed"})
    EXPECT_TRUE(Says(run, std::string("current game setting: ") + field)) << field << "\n" << run.output;
  EXPECT_TRUE(Says(run, "levels 1-1: 1 won, 0 lost")) << run.output;
}

TEST(Data, EveryShippedLevelIsWonWithinItsLimitsAtFullSpeed) {
  // In memory where the machine has it: a run on a disk waits mostly on the saves' flushes.
  const fs::path memory = "/dev/shm";
  std::error_code error;
  const fs::path data = (fs::is_directory(memory, error) ? memory : fs::temp_directory_path()) /
                        ("tovan-levels-" + std::to_string(::getpid()));
  fs::remove_all(data, error);
  const int levels = static_cast<int>(JsonOf(Mobrix::GameScene::LevelListPath()).at("levels").size());
  ASSERT_GE(levels, 30);
  const std::string range = "1-" + std::to_string(levels);
  ProgramRun run = ProgramRun::Of({"--headless", "--levels", range, "--seed", "1", "--data", data}, {}, 110);
  fs::remove_all(data, error);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Says(run, "levels " + range + ": " + std::to_string(levels) + " won, 0 lost\n")) << run.output;
}

}  // namespace
}  // namespace tovan::host
