// Autoplayer: plays the game's scene as a player would. On the home screen it presses Play; whenever the board is
// idle it asks the game's own departure test (the Lookup booster's search) for a vehicle and a direction and drags
// that vehicle through the simulated pointer, seen through the game camera; on the win popup it presses the
// next-level button. With a level range it plays those levels in order and keeps one result per level.
#pragma once

#include <optional>
#include <ostream>
#include <vector>

#include "app/host/CommandLine.h"
#include "app/host/WalkerWatch.h"
#include "game/puzzle/VehicleView.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"

namespace Mobrix {
class GameController;
}

namespace tovan {
class RootView;
}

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
  /// until she will be clear of it; otherwise the first way out is sent at once.
  explicit Autoplayer(std::optional<LevelRange> levels, bool careful = true);

  /// Looks at the game after a frame of `frameSeconds` and makes the player's next input.
  void AfterFrame(float frameSeconds);
  /// The range is played through.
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
  /// "levels 1-3: 3 won, 0 lost".
  void PrintSummary(std::ostream& out) const;

 private:
  /// A scene that has not shown its game controller by then has none.
  static constexpr int kFramesToFindGame = 10;
  /// Game seconds a level asked for may take to reach play (its start animation takes a few); past them it is
  /// failed and the range goes on with the next level.
  static constexpr float kSecondsToStartLevel = 20.0f;

  void Play(RootView& root, Mobrix::GameController& controller);
  /// Starts the range's first level, or presses Play when the game is at it already.
  void StartFromHome(RootView& root, Mobrix::GameController& controller);
  /// Records the result of the level being played; false when none is being played.
  bool EndLevel(bool won);
  /// After a loss: the same level again, or the range's next one.
  void AfterLoss(Mobrix::GameController& controller);
  /// Counts the time since a level was asked for without being in play; fails it once that is too long.
  void WatchStart(Mobrix::GameController& controller, float frameSeconds);
  /// True when a drag is under way; advances it by one step.
  bool ContinueDrag();
  void BeginDrag(Mobrix::GameController& controller);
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
  /// A popup's button was pressed; nothing more is pressed until the popups are gone.
  bool _pressed = false;
};

}  // namespace tovan::host
