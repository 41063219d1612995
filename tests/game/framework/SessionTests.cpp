// The road of one level through the tiles game: the start rule, play, the game save written, the board built after
// the start delay and input after its own; a won save moving the player on; the framework's resume of a saved level.
#include <string>

#include <gtest/gtest.h>

#include "kernel/data/ReactivePlayerData.h"
#include "kernel/enums/EnumTypes.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/game/framework/GameScene.h"

namespace gametest {
namespace {

using State = tovan::BaseGameController::BaseGameState;
using Start = tovan::BaseGameController::GameRootStartAction;

// Follows one level from launch to play, with RelaunchGame standing for an app that is closed and
// opened again. BuildWithDelays sets the two start delays, builds and loads the scene and puts the
// tutorial out of the way; play then begins through the play button or the start rule. Saved
// progress crosses a relaunch in the preferences and the custom save file, so tests write and read
// those directly. Counters and state copies kept by the tiles game show how far the framework got.
class SessionTest : public GameFixture {
 protected:
  void BuildWithDelays(float startGame, float startInput) {
    Build([startGame, startInput](testkit::RootScene& s) {
      s.setting->time.delayStartGame = startGame;
      s.setting->time.delayStartInput = startInput;
    });
    Load();
    // A finished tutorial: play with a running step would discard the save first.
    tovan::BaseFrameworkView::PlayerData().tutorialStep = -1;
  }
  /// One press and release of the pointer; the number of input steps the game saw for it.
  int PressesSeen() {
    // A difference rather than a total, so earlier input steps do not matter. Down and Up each get
    // a frame of their own: 2 means input is on, 0 means it is off.
    const int before = game().inputUpdates;
    engine::Input::Down({10.0f, 10.0f});
    Step();
    engine::Input::Up();
    Step();
    return game().inputUpdates - before;
  }
  static bool HasPref(const char* key) { return engine::PlayerPrefs::HasKey(key); }
};

}  // namespace

TEST_F(SessionTest, RegistrationBuildsTheMirrorAndTheFrameRateRule) {
  struct Case {
    int hertz;
    int expectedFps;
  };
  // 109 and 110 pin the edge of the rule: from 110 hertz up the target is 61, below it 120. The
  // refresh rate has to be set before Build, which applies the rule.
  for (Case c : {Case{110, 61}, Case{144, 61}, Case{109, 120}, Case{60, 120}}) {
    engine::Screen::SetRefreshRate(c.hertz);
    Build([](testkit::RootScene& s) { static_cast<tiles::TileGame*>(s.gameController)->setting.vSync = 2; });
    EXPECT_EQ(engine::Application::targetFrameRate(), c.expectedFps) << c.hertz;
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 2);
    EXPECT_TRUE(log().Contains("refreshRate:" + std::to_string(c.hertz)));
    RelaunchGame();
  }
  Build();
  EXPECT_EQ(game().registered, 1);
  EXPECT_EQ(game().boardsRegistered, 1);
  EXPECT_EQ(game().GameSaveDisplayRemap, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(game().GameSaveDisplayProperty.size(), 3u);
  // Validate adds one to opened, so 1 means a single validation. The earlier launches leave no
  // trace here because a new custom save is not written until asked.
  EXPECT_EQ(game().CustomGameSave->opened, 1) << "the custom save is made and validated at registration";
}

TEST_F(SessionTest, PlayWritesTheSaveThenBuildsTheBoardAfterTheDelayAndTakesInputAfterItsOwn) {
  BuildWithDelays(0.5f, 0.25f);
  tovan::BaseFrameworkView::PlayerData().currentLevel.SetValue(2);
  // No frame is run between this call and the checks below, so the level, the save and the play
  // counters must all be in place when it returns.
  game().HandlerButtonPlay(false);

  ASSERT_TRUE(game().CurrentLevel);
  EXPECT_EQ(game().CurrentLevel->id, 2);
  std::optional<tiles::TileLevel> stored =
      engine::TryParse<tiles::TileLevel>(engine::PlayerPrefs::GetString("level_save", ""));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->tiles, levels->levels[2].tiles);
  std::optional<tiles::TileGame::Save> save =
      engine::TryParse<tiles::TileGame::Save>(engine::PlayerPrefs::GetString("game_save", ""));
  ASSERT_TRUE(save);
  EXPECT_EQ(save->Count(), 1);
  EXPECT_EQ(save->states[0].tiles, levels->levels[2].tiles) << "the first state is the level's start board";
  // SetDefaultGameSaveKey fills this key with the level's time, cut to a whole number.
  EXPECT_EQ(save->Get(static_cast<int>(tiles::GameSaveKey::TimeRemain)), 32);
  EXPECT_FALSE(save->won);
  EXPECT_TRUE(playScreen->gameObject()->activeSelf());
  EXPECT_EQ(tovan::BaseFrameworkView::PlayerData().playTimes, 1);
  EXPECT_EQ(tovan::BaseFrameworkView::PlayerData().levelPlayTimes[2], 1);

  RunFor(0.45f);
  EXPECT_EQ(game().initGames, 0) << "the board waits for delayStartGame";
  RunFor(0.1f);
  EXPECT_EQ(game().initGames, 1);
  ASSERT_EQ(game().loadedStates.size(), 1u);
  EXPECT_EQ(game().loadedStates[0].tiles, levels->levels[2].tiles);
  EXPECT_EQ(game().baseGameState, State::Playing);
  EXPECT_TRUE(game().isInGame);
  EXPECT_EQ(game().GameSaveDisplayProperty[1].Value(), 32) << "the display mirror shows the save";

  EXPECT_EQ(PressesSeen(), 0) << "input comes delayStartInput later";
  RunFor(0.25f);
  EXPECT_EQ(PressesSeen(), 2) << "the press frame and the release frame";
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log().Problems().empty()) << log().Problems().front();
}

TEST_F(SessionTest, AStartInputDelayBelowAFrameOfAutomationLeavesInputOff) {
  BuildWithDelays(0.0f, 0.04f);
  PlayAndBuild();
  EXPECT_EQ(game().initGames, 1);
  EXPECT_EQ(log().Count("Input will not start automatically"), 1);
  // A full second is far longer than the 0.04 delay, so seeing no input step afterwards rules out
  // a late start.
  RunFor(1.0f);
  EXPECT_EQ(PressesSeen(), 0);
}

TEST_F(SessionTest, AWonSaveMovesThePlayerOnByExactlyOneAndIsGone) {
  BuildWithDelays(0.0f, 0.1f);
  tovan::BaseFrameworkView::PlayerData().currentLevel.SetValue(3);
  tiles::TileGame::Save won = tiles::TileGame::Save::FromKeys({0, 1, 2}, 5);
  won.won = true;
  // Stored by hand, as if the app had closed after a win. The tiles game's LoadGameSave deletes
  // level_save but not game_save, so the won flag still reaches the framework and level 3 becomes
  // 4.
  engine::PlayerPrefs::SetString("game_save", engine::ToJsonText(won));
  PlayAndBuild();
  EXPECT_EQ(tovan::BaseFrameworkView::PlayerData().CurrentLevel(), 4);
  EXPECT_EQ(log().Count("Last Game Save is win, play next game"), 1);
  ASSERT_TRUE(game().CurrentLevel);
  EXPECT_EQ(game().CurrentLevel->id, 4) << "the next level starts afresh";
  ASSERT_TRUE(game().CurrentGameSave);
  EXPECT_FALSE(game().CurrentGameSave->won);
  std::optional<tiles::TileGame::Save> stored =
      engine::TryParse<tiles::TileGame::Save>(engine::PlayerPrefs::GetString("game_save", ""));
  ASSERT_TRUE(stored);
  EXPECT_FALSE(stored->won) << "the won save was replaced";
}

TEST_F(SessionTest, ANonWonSaveIsNeverResumedByTheGame) {
  BuildWithDelays(0.0f, 0.1f);
  PlayAndBuild();
  // Emptying the board makes the second state differ from the level's start, so the check after
  // the relaunch can tell a resume from a fresh start.
  game().board.tiles.clear();
  game().AddSave();
  ASSERT_EQ(game().CurrentGameSave->Count(), 2);
  RelaunchGame();
  BuildWithDelays(0.0f, 0.1f);
  PlayAndBuild();
  ASSERT_EQ(game().loadedStates.size(), 1u);
  EXPECT_EQ(game().loadedStates[0].tiles, levels->levels[0].tiles) << "the level starts from its level data";
  EXPECT_EQ(game().CurrentGameSave->Count(), 1);
}

TEST_F(SessionTest, TheFrameworkResumesASavedLevelFromItsLastState) {
  BuildWithDelays(0.0f, 0.1f);
  game().resumeSaves = true;
  PlayAndBuild();
  game().board = tiles::TileState({tiles::Tile{1, 2, -1, 5, 5}});
  game().AddSave();
  RelaunchGame();
  BuildWithDelays(0.0f, 0.1f);
  // The relaunched game starts with this flag false again; left so, LoadGameSave would delete
  // level_save and nothing would be resumed.
  game().resumeSaves = true;
  const int plays = tovan::BaseFrameworkView::PlayerData().playTimes;
  PlayAndBuild();
  ASSERT_EQ(game().loadedStates.size(), 1u);
  EXPECT_EQ(game().loadedStates[0].tiles, (std::vector<tiles::Tile>{{1, 2, -1, 5, 5}}));
  EXPECT_EQ(tovan::BaseFrameworkView::PlayerData().playTimes, plays) << "a resumed game is no new start";
}

TEST_F(SessionTest, UnreadableSavesReadAsNoSave) {
  for (const char* key : {"game_save", "level_save"}) {
    BuildWithDelays(0.0f, 0.1f);
    // Without this the level save would be deleted before it could be read. A good level is
    // written first and then one key is spoiled: the first pass breaks game_save beside a readable
    // level_save, the second breaks level_save itself.
    game().resumeSaves = true;
    engine::PlayerPrefs::SetString("level_save", engine::ToJsonText(levels->levels[1]));
    engine::PlayerPrefs::SetString(key, "{\"remap\": 7, broken");
    log().Clear();
    PlayAndBuild();
    EXPECT_GE(log().Count(std::string("the preference ") + key + " cannot be read, taken as no save"), 1) << key;
    ASSERT_TRUE(game().CurrentLevel) << key;
    EXPECT_EQ(game().initGames, 1) << key;
    RelaunchGame();
  }
}

TEST_F(SessionTest, TheStartRule) {
  struct Case {
    Start rule;
    bool firstTime;
    int level;
    bool starts;
  };
  // StartFirstTime starts while the flag is false and refuses once it is true. StartWhenLevel0
  // starts at level 0 even with the flag set, but not at level 1.
  const Case cases[] = {
      {Start::None, false, 0, false},          {Start::StartFirstTime, false, 0, true},
      {Start::StartFirstTime, true, 0, false}, {Start::AlwaysStartGame, true, 5, true},
      {Start::StartWhenLevel0, true, 0, true}, {Start::StartWhenLevel0, true, 1, false},
  };
  for (const Case& c : cases) {
    BuildWithDelays(0.0f, 0.1f);
    game().autoStart = c.rule;
    tovan::BaseFrameworkView::PlayerData().firstTime = c.firstTime;
    tovan::BaseFrameworkView::PlayerData().currentLevel.SetValue(c.level);
    // Asking does not use the rule up: the load call after it still starts the game.
    EXPECT_EQ(game().PlayScreenOnStart(), c.starts);
    game().OnKernelLoadedAndFinishLoadingScreen();
    RunFor(0.1f);
    EXPECT_EQ(game().initGames, c.starts ? 1 : 0) << static_cast<int>(c.rule);
    EXPECT_EQ(homeScreen->gameObject()->activeSelf(), !c.starts) << static_cast<int>(c.rule);
    if (c.rule == Start::StartFirstTime) {
      EXPECT_TRUE(tovan::BaseFrameworkView::PlayerData().firstTime);
    }
    RelaunchGame();
  }
  BuildWithDelays(0.0f, 0.1f);
  // A value outside the enum is refused with an exception instead of being taken as None.
  game().autoStart = static_cast<Start>(9);
  EXPECT_THROW(game().OnKernelLoadedAndFinishLoadingScreen(), std::out_of_range);
}

}  // namespace gametest

namespace gametest {

TEST_F(SessionTest, TheCustomSaveLivesInCurrentGameDataJson) {
  BuildWithDelays(0.0f, 0.1f);
  EXPECT_EQ(game().CustomGameSaveFilePath(), engine::Application::persistentDataPath() + "/CurrentGameData.json");
  EXPECT_FALSE(engine::Files::Exists(game().CustomGameSaveFilePath())) << "a new record is not written until asked";
  game().CustomGameSave->best = 41;
  game().SaveCustomGameSave(false);
  EXPECT_EQ(log().Count("Save CurrentGameData.json"), 1);
  RelaunchGame();
  BuildWithDelays(0.0f, 0.1f);
  EXPECT_EQ(game().CustomGameSave->best, 41);
  // The file held 1, and the validation after reading adds one.
  EXPECT_EQ(game().CustomGameSave->opened, 2) << "read back and validated";
  // The best score of -9 lies below the -1 that stands for none, so Validate raises it to -1.
  engine::Files::WriteAllText(game().CustomGameSaveFilePath(), R"({"opened":1,"best":-9})");
  game().LoadCustomGameSave({});
  EXPECT_EQ(game().CustomGameSave->best, -1) << "validation mends a damaged value";
  game().DeleteCustomGameSave();
  EXPECT_FALSE(engine::Files::Exists(game().CustomGameSaveFilePath()));
}

}  // namespace gametest
