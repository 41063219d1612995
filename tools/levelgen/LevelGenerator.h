// LevelGenerator: the difficulty curve of the level list and the random boards that follow it, each proven
// clearable within its limits before it is kept.
#pragma once

#include <cstdint>
#include <optional>

#include "tools/levelgen/BoardModel.h"

namespace tovan::levelgen {

/// What one level of the list asks for.
struct LevelPlan {
  int id = 0;
  /// The road preset; its bounds are where the lanes end.
  int setting = 0;
  /// Where objects are placed (half cells), inside the preset's bounds.
  Rect area;
  int cars = 0;
  /// The largest car template key used (longer vehicles come later).
  int maxCarKey = 0;
  int blockers = 0;
  bool walker = false;
  /// The waves of departures aimed for (see Solution::waves).
  int targetWaves = 1;
  /// Moves allowed beyond one per vehicle; below 0 the level has no move limit.
  int moveSlack = -1;
  /// The time limit as a multiple of the estimated seconds; 0 the level has no timer.
  float timeFactor = 0;
  int difficulty = 0;
};

/// A board that clears, with its limits.
struct GeneratedLevel {
  LevelPlan plan;
  Board board;
  Solution solution;
  /// Seconds; 0 for no timer.
  int time = 0;
  /// 0 for no move limit.
  int moves = 0;
};

/// The plan of level `index` of a list of `count` (count >= 2): the board grows, then vehicles, longer vehicles,
/// fixed obstacles and from the sixth level a walker come in, and the limits tighten.
LevelPlan PlanFor(int index, int count);

/// The candidate whose depth comes nearest the plan's among those tried from `seed`; none when no candidate with
/// every planned vehicle clears (the plan asks for too much).
std::optional<GeneratedLevel> Generate(const LevelPlan& plan, std::uint32_t seed);

/// Whether a level keeps its limits with the solver's departures: one move per vehicle and the estimated seconds.
bool WithinLimits(const Board& board, const Solution& solution, int time, int moves);

}  // namespace tovan::levelgen
