// Autoplayer: plays the game's scene as a player would. On the home screen it takes what is offered (the daily gift,
// the quest and achievement rewards that are complete, a booster from the shop when it has none and can pay for
// one, a pack of them whenever its gems pay for one), then presses Play; whenever the board is idle it asks the
// game's own departure test (the Lookup booster's search) for a vehicle and a direction and drags that vehicle
// through the simulated pointer, seen through the game camera, and uses a magnet when the board has had no way out
// for a while; a lost level it continues by a rewarded video; on the win popup it presses the next-level button, or
// goes home when the calendar has moved to a new day; it sits through the ads and closes the rate popup. With a
// level range it plays those levels in order and keeps one result per level.
#pragma once

#include <optional>
#include <ostream>
#include <vector>

#include "app/host/CommandLine.h"
#include "app/host/LoopTally.h"
#include "app/host/SimulatedCalendar.h"
#include "app/host/WalkerWatch.h"
#include "game/puzzle/MetaGameKeys.h"
#include "game/puzzle/VehicleView.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"

namespace Mobrix {
class GameController;
}

namespace tovan {
class BasePopup;
class PopupShop;
class RootView;
class ScreenRoot;
}  // namespace tovan

namespace tovan::host {

struct LevelResult {
  /// As the player counts levels (the first is 1).
  int level = 0;
  bool won = false;
  int stars = 0;
  /// Drags that sent a vehicle.
  int moves = 0;
  /// Game time from the level's start to its end.
  float seconds = 0.0f;
};

class Autoplayer {
 public:
  /// Plays on without end, or only `levels` when given. A `careful` player sends no vehicle across a walker's way
  /// until she will be clear of it; otherwise the first way out is sent at once. With `days` (and a range) the range
  /// is spread over that many days of the simulated calendar, which moves on between levels as SimulatedCalendar
  /// plans; the player goes home on each new day, as a player opening the game the next morning would.
  explicit Autoplayer(std::optional<LevelRange> levels, bool careful = true, std::optional<int> days = {});

  /// Looks at the game after a frame of `frameSeconds` and makes the player's next input.
  void AfterFrame(float frameSeconds);
  /// The range is played through (with a calendar, once the player is back home after the last level).
  bool Finished() const;
  /// The scene has no game controller to play with.
  bool NoGame() const { return _framesWithoutGame > kFramesToFindGame; }
  /// The game's level list holds no playable level, so a range can never be played.
  bool NoLevels() const { return _noLevels; }
  const std::vector<LevelResult>& results() const { return _results; }
  /// Every level of the range won.
  bool AllWon() const;

  /// "level 3: won, 2 stars, 7 moves, 41.2 s".
  static void PrintResult(std::ostream& out, const LevelResult& result);
  /// What the player met and did around the levels.
  const LoopTally& tally() const { return _tally; }

  /// "levels 1-3: 3 won, 0 lost", then the tally's lines.
  void PrintSummary(std::ostream& out) const;

 private:
  /// A scene that has not shown its game controller by then has none.
  static constexpr int kFramesToFindGame = 10;
  /// Game seconds a level asked for may take to reach play (its start animation takes a few); past them it is
  /// failed and the range goes on with the next level.
  static constexpr float kSecondsToStartLevel = 20.0f;
  /// Game seconds the player gives an answer to show its effect before it looks again.
  static constexpr float kSecondsAfterPress = 0.5f;
  /// Game seconds on the home screen before its errands: what it offers on its own comes first.
  static constexpr float kSecondsToLookAtHome = 1.5f;
  /// Game seconds without a way out before the player takes a magnet to the board.
  static constexpr float kSecondsStuckForMagnet = 0.5f;
  /// Game seconds a continue offer may take to become watchable before the level counts as lost.
  static constexpr float kSecondsToWatchContinue = 15.0f;
  /// Quest and achievement rewards taken at most in one visit home.
  static constexpr int kQuestTakesPerVisit = 16;

  void Play(RootView& root, Mobrix::GameController& controller, float frameSeconds);
  /// The player's answer to the popup in front; true when it pressed something.
  bool Answer(BasePopup& popup, Mobrix::GameController& controller, float frameSeconds);
  /// Continues a lost level by a rewarded video when its offer is up; else counts the level as lost.
  bool AnswerLoss(BasePopup& popup, Mobrix::GameController& controller, float frameSeconds);
  /// On the home screen: the quest, achievement and shop visits the player wants, then Play.
  void AtHome(RootView& root, Mobrix::GameController& controller, float frameSeconds);
  /// The player holds no magnet and can pay for one.
  bool WantsMagnet() const;
  /// Presses the buy button of the shop's item `key` when the player can pay for it, noting the try in `tried`;
  /// true when the press went through.
  static bool Buy(PopupShop& shop, Mobrix::ShopItemKey key, bool& tried);
  /// A board without a way out for a while: a magnet from the stock, then a press on a vehicle it marked.
  void UseMagnet(Mobrix::GameController& controller);
  /// The level in play has a clock the player lets run out (once a day, so that a continue is watched).
  bool Dawdles(const Mobrix::GameController& controller) const;
  /// Starts the range's first level, or presses Play when the game is at it already.
  void StartFromHome(RootView& root, Mobrix::GameController& controller);
  /// Records the result of the level being played; false when none is being played.
  bool EndLevel(bool won);
  /// Every level of the range has its result.
  bool Played() const;
  /// A result was recorded without a visit home: the calendar moves on to the next level's day.
  void AfterResult();
  /// After a loss: the same level again, or the range's next one.
  void AfterLoss(Mobrix::GameController& controller);
  /// Counts the time since a level was asked for without being in play; fails it once that is too long.
  void WatchStart(Mobrix::GameController& controller, float frameSeconds);
  /// True when a drag is under way; advances it by one step.
  bool ContinueDrag();
  void BeginDrag(Mobrix::GameController& controller, IntInt wayOut);
  /// A press and release at the vehicle, without a drag.
  void BeginTap(Mobrix::GameController& controller, Mobrix::VehicleView& vehicle);
  /// The vehicle (its index among the active ones) and base direction to send now; none to wait.
  std::optional<IntInt> WayOut(Mobrix::GameController& controller) const;
  bool BoardIdle(Mobrix::GameController& controller) const;

  std::optional<LevelRange> _levels;
  bool _careful = true;
  WalkerWatch _walkers;
  std::vector<LevelResult> _results;
  int _framesWithoutGame = 0;
  /// The level being played (0-based) and its running figures; none between levels.
  std::optional<LevelResult> _playing;
  bool _started = false;
  bool _noLevels = false;
  /// Game seconds since the range's next level was asked for and is not in play yet.
  float _waitingForStart = 0.0f;
  /// The drag's pixels and step: 0 none, 1 pressed, 2 moved.
  engine::Vector2 _dragFrom;
  engine::Vector2 _dragTo;
  int _dragStep = 0;
  engine::Ref<Mobrix::VehicleView> _dragged;
  /// Game seconds left before the player looks at the popups and screens again.
  float _pause = 0.0f;
  std::optional<SimulatedCalendar> _calendar;
  /// The won level was the day's last: the win popup leads home, and the night passes when the player leaves.
  bool _dayEnds = false;
  /// On the home screen with its errands to do, and the time spent there.
  bool _home = true;
  float _homeSeconds = 0.0f;
  bool _visitedQuests = false;
  bool _visitedAchievements = false;
  bool _visitedShop = false;
  /// What the player took this visit: the gift, a booster from the shop for coins and one for gems, quest rewards.
  bool _tookGift = false;
  bool _bought = false;
  bool _boughtForGems = false;
  int _questTakes = 0;
  /// The day's first timed level is let run out of time.
  bool _dawdle = true;
  /// Game seconds the idle board has had no way out.
  float _stuckSeconds = 0.0f;
  /// Game seconds a continue offer has been up, and whether its video was asked for.
  float _lossSeconds = 0.0f;
  bool _watching = false;
  LoopTally _tally;
};

}  // namespace tovan::host
