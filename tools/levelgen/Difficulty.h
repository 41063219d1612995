// Difficulty: the measure a level list rises by, worked out from a proven board and its limits, and the first move
// a hasty player makes there (the way out the game's hint shows first, sent at once).
#pragma once

#include <optional>

#include "tools/levelgen/BoardModel.h"
#include "tools/levelgen/WalkerSchedule.h"

namespace tovan::levelgen {

struct Difficulty {
  /// Waves of departures (Solution::waves).
  int waves = 0;
  int vehicles = 0;
  /// Vehicles that can leave at the start.
  int freeAtStart = 0;
  /// Moves beyond one per vehicle; -1 without a move limit.
  int spareMoves = -1;
  /// The time limit shared out among the vehicles; 0 without a timer.
  float secondsPerVehicle = 0.0f;
  /// Departures across a walker's way.
  int crossings = 0;
  /// First moves (vehicles free at the start, each by its first way out) that crash into the walker when sent as
  /// soon as input starts.
  int hitsAtOnce = 0;
  /// The way out the game's hint shows first crashes into the walker when sent at once.
  bool firstMoveHits = false;
  /// Everything above in one number: deeper, more blocked, more crossings and tighter limits score higher.
  float score = 0.0f;
};

Difficulty Measure(const Board& board, const Solution& solution, int time, int moves);

/// The way out the game's hint finds `seconds` after the board was built: vehicles in item order, each toward Top,
/// Right, Bottom, Left on its own axis, the first whose path holds nothing (walkers where they stand included).
std::optional<Departure> HintedWayOut(const Board& board, const WalkerSchedule& walkers, float seconds);

/// Whether `departure` crashes into a walker for every start a player acting as soon as input starts could make.
bool HitsAtOnce(const WalkerSchedule& walkers, const Departure& departure);

}  // namespace tovan::levelgen
