// The game commands on the bus: the dispatch of every value, the win flow to the win popup and the lose flow to the
// game-over popup with the level-end record, continues, retry with its one rate-us offer, pause and resume, quit.
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "platform/core/Guard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/sdk/Analytics.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/game/framework/GameScene.h"

namespace gametest {
namespace {

using State = tovan::BaseGameController::BaseGameState;
using tovan::GameActionEvent;

// An exception thrown by a command handler ends in the guard and becomes a log entry. The tests
// therefore look for failures in the log and do not expect Publish to throw.
void Publish(GameActionEvent action) {
  // Commands arrive from buttons and products, inside the engine's guard.
  engine::Guard::Run(nullptr, [action] { tovan::SubjectController::OnNext(action); });
}

std::string Text(const sdk::LoggedEvent& event, const char* name) {
  const sdk::Parameter* parameter = event.Find(name);
  if (!parameter) return "<none>";
  if (const auto* text = std::get_if<std::string>(&parameter->value)) return *text;
  if (const auto* number = std::get_if<std::int64_t>(&parameter->value)) return std::to_string(*number);
  return std::to_string(std::get<double>(parameter->value));
}

class CommandTest : public GameFixture {
 public:
  void SetUp() override {
    GameFixture::SetUp();
    // Added before Start loads the game. The value 2 is the play count at which the retry test
    // expects the rate-us offer.
    remoteDefaults.emplace_back("game_play_level_pass_to_rate", 2);
  }
  // Brings the game to a running board: configure can alter the scene while it loads, one second
  // passes for start-up, then the level is built. The closing assertion leaves just this helper
  // when it fails, and the calling test goes on.
  void Start(const std::function<void(testkit::RootScene&)>& configure = {}) {
    LoadWithoutTutorial(configure);
    RunFor(1.0f);
    PlayAndBuild();
    ASSERT_EQ(game().baseGameState, State::Playing);
  }
  static tovan::ReactivePlayerData& Player() { return tovan::BaseFrameworkView::PlayerData(); }
  bool Shows(const tovan::BasePopup* popup) const { return popup->gameObject()->activeSelf(); }
};

}  // namespace

// Runs each command on a freshly launched game that was prepared so the effect can be seen. Level
// 1 has a neighbour on both sides, so NextGame gives 2 and PreviousGame 0. The prepared save count
// is 2, so ClearMoves leaves 1 and AddSave makes 3. A continued count of 5 becomes 6 on Continue.
TEST_F(CommandTest, EveryCommandReachesItsOperation) {
  struct Case {
    GameActionEvent action;
    std::function<void(CommandTest&)> check;
  };
  const std::vector<Case> cases = {
      {GameActionEvent::None, [](CommandTest& t) { EXPECT_EQ(t.game().baseGameState, State::Playing); }},
      {GameActionEvent::Pause, [](CommandTest& t) { EXPECT_TRUE(t.Shows(t.popupPause)); }},
      {GameActionEvent::Resume, [](CommandTest&) { EXPECT_EQ(engine::Time::timeScale(), 1.0f); }},
      {GameActionEvent::Quit, [](CommandTest& t) { EXPECT_TRUE(t.game().InputHandle().IsDisposed()); }},
      {GameActionEvent::Retry, [](CommandTest& t) { EXPECT_EQ(t.game().initGames, 2); }},
      {GameActionEvent::NextGame, [](CommandTest& t) { EXPECT_EQ(t.game().CurrentLevel->id, 2); }},
      {GameActionEvent::PreviousGame, [](CommandTest& t) { EXPECT_EQ(t.game().CurrentLevel->id, 0); }},
      {GameActionEvent::Surrender, [](CommandTest& t) { EXPECT_TRUE(t.Shows(t.popupGameOver)); }},
      {GameActionEvent::Revive, [](CommandTest& t) { EXPECT_EQ(t.game().baseGameState, State::Playing); }},
      {GameActionEvent::Undo, [](CommandTest& t) { EXPECT_EQ(t.game().undos, 1); }},
      {GameActionEvent::Hint, [](CommandTest& t) { EXPECT_EQ(t.game().baseGameState, State::Playing); }},
      {GameActionEvent::ForceGameWin, [](CommandTest& t) { EXPECT_TRUE(t.Shows(t.popupWin)); }},
      {GameActionEvent::ForceBoardLose, [](CommandTest& t) { EXPECT_TRUE(t.Shows(t.popupGameOver)); }},
      {GameActionEvent::SaveGame,
       [](CommandTest&) {
         // The stored text is searched for the 5 set before the command, so a save written earlier
         // with another count would not pass.
         EXPECT_NE(engine::PlayerPrefs::GetString("game_save", "").find("\"continued\":5"), std::string::npos);
       }},
      {GameActionEvent::SavePlayerData, [](CommandTest& t) { EXPECT_GE(t.log().Count("SaveReactivePlayerData"), 1); }},
      {GameActionEvent::ForceRetry, [](CommandTest& t) { EXPECT_EQ(t.game().initGames, 2); }},
      {GameActionEvent::Continue, [](CommandTest& t) { EXPECT_EQ(t.game().CurrentGameSave->continued, 6); }},
      {GameActionEvent::DeleteGameSave, [](CommandTest&) { EXPECT_FALSE(engine::PlayerPrefs::HasKey("game_save")); }},
      {GameActionEvent::UpdateDisplayGameData,
       [](CommandTest& t) { EXPECT_EQ(t.game().GameSaveDisplayProperty[0].Value(), 9); }},
      {GameActionEvent::ClearMoves, [](CommandTest& t) { EXPECT_EQ(t.game().CurrentGameSave->Count(), 1); }},
      {GameActionEvent::AddSave, [](CommandTest& t) { EXPECT_EQ(t.game().CurrentGameSave->Count(), 3); }},
      {GameActionEvent::SkipTutorial,
       [](CommandTest& t) {
         EXPECT_EQ(Player().tutorialStep, -1);
         // One game was started by the setup, so a count of 2 means that the skip also restarted
         // the level.
         EXPECT_EQ(t.game().initGames, 2);
       }},
      {GameActionEvent::PrepareToReadyToPlay,
       [](CommandTest& t) { EXPECT_EQ(t.game().baseGameState, State::Playing); }},
  };
  // A command can leave the game quit, won or lost, so no state is shared between cases: the level
  // is set and the game started at the top, and it is relaunched at the bottom.
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.action));
    Player().currentLevel.SetValue(1);
    Start();
    // Adds a second save to the one that comes with the game start. The two values below are set
    // after it, so that they lie in the save that is current when the command runs.
    game().AddSave();
    game().CurrentGameSave->continued = 5;
    game().CurrentGameSave->Set(0, 9);
    // Start-up writes log lines of its own. Clearing them here means that a count such as the one
    // for SaveReactivePlayerData belongs to the command.
    log().Clear();
    Publish(c.action);
    // Some operations finish over several frames, so the check waits a quarter of a second.
    RunFor(0.25f);
    c.check(*this);
    // This is what gives the cases with a weak check, such as None and Hint, their worth: a value
    // the dispatch does not know would leave the game in Playing but log this error.
    EXPECT_EQ(log().Count("std.out_of_range"), 0);
    RelaunchGame();
  }
}

// The guard catches the error of each value, so the loop reaches the next one and the game plays
// on. The value is expected in the log as a number.
TEST_F(CommandTest, SkipLevelAndUnknownValuesAreOutOfRangeErrorsTheGuardLogs) {
  Start();
  for (int value : {22, 23, -2, 1000}) {
    // Cleared for each value, as the counts below must be exactly one.
    log().Clear();
    Publish(static_cast<GameActionEvent>(value));
    EXPECT_EQ(log().Count("action: " + std::to_string(value)), 1) << value;
    EXPECT_EQ(log().Count("std.out_of_range"), 1) << value;
  }
  EXPECT_EQ(game().baseGameState, State::Playing);
}

// Start leaves the player on level 0 here. The count of started games staying at 1 shows that the
// board was not rebuilt, which an unchanged level number alone would not prove.
TEST_F(CommandTest, PreviousGameOnLevelZeroDoesNothingButLog) {
  Start();
  Publish(GameActionEvent::PreviousGame);
  RunFor(0.25f);
  EXPECT_EQ(Player().CurrentLevel(), 0);
  EXPECT_EQ(game().initGames, 1);
  EXPECT_EQ(log().Count("no level before level 0"), 1);
}

// Follows a win step by step: the check starts it, one frame later the routine has logged it, and
// the popup comes after that. The inputs of the record are planted first, so that each logged
// value can be traced to its source.
TEST_F(CommandTest, TheWinFlowRunsToTheWinPopupWithTheLevelEndRecord) {
  // The record counts levels from one, so level 4 is expected as "5" below.
  Player().currentLevel.SetValue(4);
  Start();
  // Becomes the play_time of "3". The second that Start waits before building the board is not
  // part of it.
  RunFor(3.0f);
  game().LogUseBooster("magnet");
  // The 7 in slot 1 comes back as the record's move_count.
  Player().logEachGame.Set(1, 7);
  game().boardCleared = true;
  ASSERT_TRUE(game().CheckBoardWin(false));
  // boardCleared is still true here, so it is the win already under way that makes the second call
  // return false.
  EXPECT_FALSE(game().CheckBoardWin(false)) << "a win under way is not started twice";
  EXPECT_EQ(game().baseGameState, State::Win);
  EXPECT_TRUE(game().CurrentGameSave->won);
  // Exactly one frame, to catch the moment when the win is handled but the popup is not yet on
  // display.
  Step();
  EXPECT_EQ(log().Count("force win"), 1) << "the routine finishes the step in which it clears its own group";
  EXPECT_FALSE(Shows(popupWin)) << "the popup waits a frame";
  RunFor(0.1f);
  EXPECT_TRUE(Shows(popupWin));
  EXPECT_TRUE(tovan::BaseView::Pause().Value());
  EXPECT_FALSE(game().isInGame);
  EXPECT_TRUE(game().InputHandle().IsDisposed());
  EXPECT_NE(engine::PlayerPrefs::GetString("game_save", "").find("\"won\":true"), std::string::npos);

  std::vector<sdk::LoggedEvent> ends = sdk::Analytics::EventsNamed("level_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(Text(ends[0], "level"), "5");
  EXPECT_EQ(Text(ends[0], "success"), "true");
  EXPECT_EQ(Text(ends[0], "play_time"), "3");
  EXPECT_EQ(Text(ends[0], "move_count"), "7");
  EXPECT_EQ(Text(ends[0], "use_booster_count"), "1");
  EXPECT_EQ(Text(ends[0], "is_first_play"), "true");
  EXPECT_EQ(sdk::Analytics::EventsNamed("use_booster").size(), 1u);
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(log().Problems().empty()) << log().Problems().front();
}

TEST_F(CommandTest, AWinFinishViewAndTheDelayComeBeforeTheWinHandler) {
  // Filled in by the lambda while Start loads the scene, hence the capture by reference. Before
  // that it is null.
  FrameFinish* finish = nullptr;
  Start([&finish, this](testkit::RootScene&) {
    finish = engine::GameObject::Create("WinFinish", gameUi->transform())->AddComponent<FrameFinish>();
    finish->frames = 5;
    gameUi->finishingObservableWin = finish;
    tuning->delayToShowPopupWin = 0.5f;
  });
  EXPECT_FALSE(finish->gameObject()->activeSelf()) << "game start resets the finishing view";
  Publish(GameActionEvent::ForceGameWin);
  // Four frames fall short of the view's five, so it must still be active. The three that follow
  // take the total to seven, past its end.
  RunFrames(4);
  EXPECT_TRUE(finish->gameObject()->activeSelf());
  EXPECT_EQ(log().Count("force win"), 0);
  RunFrames(3);
  EXPECT_FALSE(finish->gameObject()->activeSelf()) << "the view is put away once its routine ends";
  // Stopping the scaled clock separates the two kinds of time: a delay counted in scaled time
  // would never end from here on.
  SetTimeScale(0.0f);
  // 0.45 seconds is just short of the 0.5 second delay, and the 0.1 added below makes 0.55, just
  // past it.
  RunFor(0.45f);
  EXPECT_EQ(log().Count("force win"), 0);
  RunFor(0.1f);
  EXPECT_EQ(log().Count("force win"), 1) << "the delay runs in real time";
  RunFor(0.1f);
  EXPECT_TRUE(Shows(popupWin));
}

TEST_F(CommandTest, ABoardLoseEndsInGameOverTheSaveDeletedAndTheRecordPosted) {
  Player().currentLevel.SetValue(2);
  Start();
  // Entry 2 belongs to the level being played. With plays already counted there, the record must
  // say that this is not the first play.
  Player().levelPlayTimes.Set(2, 3);
  Publish(GameActionEvent::ForceBoardLose);
  // The state changes within the publish itself, while GameOver takes some frames more.
  EXPECT_EQ(game().baseGameState, State::BoardLose);
  RunFor(0.1f);
  EXPECT_EQ(game().baseGameState, State::GameOver);
  EXPECT_TRUE(Shows(popupGameOver));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("game_save"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("level_save"));
  // The stored save is gone under both keys, but the game keeps the deleted one in memory.
  EXPECT_TRUE(game().DeletedCurrentGameSave.has_value());
  std::vector<sdk::LoggedEvent> ends = sdk::Analytics::EventsNamed("level_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(Text(ends[0], "success"), "false");
  EXPECT_EQ(Text(ends[0], "lose_cause"), "blocked");
  EXPECT_EQ(Text(ends[0], "is_first_play"), "false");
  EXPECT_EQ(Text(ends[0], "remain_item"), "3");
}

// The quit comes after 5 of the view's 30 frames. The state then stays at BoardLose for good: no
// game-over popup and no level_end record, even after two more seconds.
TEST_F(CommandTest, AQuitDuringTheLoseFinishEndsItSoGameOverNeverComes) {
  FrameFinish* finish = nullptr;
  Start([&finish, this](testkit::RootScene&) {
    finish = engine::GameObject::Create("LoseFinish", gameUi->transform())->AddComponent<FrameFinish>();
    finish->frames = 30;
    gameUi->finishingObservableLose = finish;
  });
  Publish(GameActionEvent::ForceBoardLose);
  RunFrames(5);
  Publish(GameActionEvent::Quit);
  RunFor(2.0f);
  EXPECT_EQ(game().baseGameState, State::BoardLose);
  EXPECT_FALSE(Shows(popupGameOver));
  EXPECT_TRUE(sdk::Analytics::EventsNamed("level_end").empty());
}

TEST_F(CommandTest, AContinueReturnsToPlayAndInputComesBackATenthLater) {
  Start();
  // Input is stopped and the state set by hand, which puts the game where a lost board would leave
  // it without running the lose flow and its popup.
  game().StopInput();
  game().baseGameState = State::BoardLose;
  game().HandlerContinue();
  EXPECT_EQ(game().baseGameState, State::Playing);
  EXPECT_EQ(game().CurrentGameSave->continued, 1);
  // The second call comes while the game is already playing, and it is counted all the same.
  game().HandlerContinue();
  EXPECT_EQ(game().CurrentGameSave->continued, 2);
  const int before = game().inputUpdates;
  // The pointer is held down so that input updates can be seen as soon as input is back. Three
  // frames are too few for that, and the tenth of a second after them is enough.
  engine::Input::Down({1.0f, 1.0f});
  RunFrames(3);
  EXPECT_EQ(game().inputUpdates, before);
  RunFor(0.1f);
  EXPECT_GT(game().inputUpdates, before);
}

// With the remote value at 2, the first retry finds one play and goes straight on, raising the
// count to 2. The second finds a match and shows the offer in place of the retry, so the number of
// started games stays at 2 until the popup closes.
TEST_F(CommandTest, RetryOffersRateUsOnceARunWhenThePlayCountMatches) {
  Start();
  Publish(GameActionEvent::Retry);
  RunFor(0.25f);
  EXPECT_EQ(Player().playTimes, 2);
  EXPECT_FALSE(Shows(popupRateUs)) << "one play: no offer";
  Publish(GameActionEvent::Retry);
  EXPECT_TRUE(Shows(popupRateUs)) << "two plays match the remote value";
  EXPECT_EQ(game().initGames, 2);
  std::ignore = popups->CloseCurrentPopupAsObservable().Subscribe([](const rx::Unit&) {});
  RunFor(0.25f);
  EXPECT_EQ(game().initGames, 3) << "closing the offer retries";
  // The count is put back to the matching value, so the absence of the offer can come just from
  // its having been shown in this run.
  Player().playTimes = 2;
  Publish(GameActionEvent::Retry);
  RunFor(0.25f);
  EXPECT_FALSE(Shows(popupRateUs)) << "once per run";
  EXPECT_EQ(game().initGames, 4);
}

TEST_F(CommandTest, PauseStopsTimeOnceAndResumeRestoresIt) {
  Start();
  Publish(GameActionEvent::Pause);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(tovan::BaseView::Pause().Value());
  EXPECT_TRUE(Shows(popupPause));
  // Closes the popup without lifting the pause. Should the second Pause open a popup again, the
  // check after it would see it.
  std::ignore = popups->CloseAllPopupAsObservable().Subscribe([](const rx::Unit&) {});
  Publish(GameActionEvent::Pause);
  EXPECT_FALSE(Shows(popupPause)) << "already paused: no second popup";
  // Popups without out animations close within the call, so the resume that waits for them goes on at once.
  Publish(GameActionEvent::Resume);
  RunFrames(3);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(tovan::BaseView::Pause().Value());
}

// A pause is a flag, not a count: while paused a pause changes neither the clock nor the popups, and one resume
// ends it, however many pauses came.
TEST_F(CommandTest, APauseWhilePausedChangesNothingAndOneResumeEndsIt) {
  // A way into the paused state. The two ways differ in the popup they leave on display, which the
  // loop uses to check that further pauses touch neither.
  struct Case {
    const char* name;
    std::function<void()> pause;
  };
  // The win ends the game, so it comes last.
  const Case cases[] = {
      {"by the pause popup", [] { Publish(GameActionEvent::Pause); }},
      {"by the win",
       [this] {
         game().boardCleared = true;
         ASSERT_TRUE(game().CheckBoardWin(false));
         RunFor(0.25f);
         ASSERT_TRUE(Shows(popupWin));
       }},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.pause();
    ASSERT_TRUE(tovan::BaseView::Pause().Value());
    // Taken from the game and not assumed to be zero, so the loop requires no particular scale
    // after a win, just that more pauses leave it as it is.
    const float timeScale = engine::Time::timeScale();
    const tovan::BasePopup* current = popups->GetCurrentPopup();
    ASSERT_NE(current, nullptr);
    // Together with the pause of the case itself this makes three in the first case, and a single
    // Resume must undo them all.
    for (int again = 0; again < 2; ++again) {
      Publish(GameActionEvent::Pause);
      RunFrames(2);
      EXPECT_EQ(engine::Time::timeScale(), timeScale);
      EXPECT_EQ(popups->GetCurrentPopup(), current);
      // In the first case the pause popup is the current one and must stay. After a win the win
      // popup is current, and the pause popup must stay hidden.
      EXPECT_EQ(Shows(popupPause), current == popupPause);
    }
    Publish(GameActionEvent::Resume);
    RunFrames(3);
    EXPECT_FALSE(tovan::BaseView::Pause().Value());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(popups->AnyPopupShow());
  }
}

TEST_F(CommandTest, NextGameMovesOnByOneAndClearsTheWonFlag) {
  Start();
  // Set by hand, as no win was played here; otherwise the flag would be false from the start and
  // its clearing would go unseen.
  Player().won = true;
  Publish(GameActionEvent::NextGame);
  RunFor(0.25f);
  EXPECT_EQ(Player().CurrentLevel(), 1);
  EXPECT_FALSE(Player().won);
  EXPECT_EQ(game().CurrentLevel->id, 1);
  EXPECT_EQ(log().Count("Level Up"), 1);
}

}  // namespace gametest
