// LevelGenerator: the difficulty curve of the level list and the random boards that follow it, each proven
// clearable within its limits before it is kept.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/levelgen/BoardModel.h"
#include "tools/levelgen/Difficulty.h"
#include "tools/levelgen/Knot.h"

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
  /// The first move the game's hint shows should crash into the walker when made at once.
  bool walkerTrap = false;
  /// A knot laid on purpose before the rest is filled in: its block counts among the plan's blockers.
  KnotKind knot = KnotKind::None;
  /// 1 marks every fifth level, which must measure harder than the four before it.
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
  Difficulty difficulty;
};

/// The plan of level `index` of a list of `count` (count >= 2): the board grows and changes shape, then vehicles,
/// longer vehicles, fixed obstacles and from the sixth level a walker come in, and the limits tighten. Every fifth
/// level asks for more, and the one after it is a breather.
LevelPlan PlanFor(int index, int count);

/// Of the candidates tried from `seed`, one that sets the walker's trap when the plan asks for it and whose depth
/// comes nearest the plan's; none when no candidate with every planned vehicle clears (the plan asks for too much).
std::optional<GeneratedLevel> Generate(const LevelPlan& plan, std::uint32_t seed);

/// Whether level `index` (0-based) is one of every fifth, which must measure harder than the four before it.
inline bool IsFifth(int index) { return index % 5 == 4; }

/// A whole list of `count` levels from `seed`, each level proven. Every fifth level is drawn again from other seeds
/// until it measures harder than the four before it. `errors` names each level that could not be made so.
std::vector<GeneratedLevel> GenerateList(int count, std::uint32_t seed, std::vector<std::string>& errors);

/// Why a list's difficulty scores (in list order) break the every-fifth rule: a line per fifth level that does not
/// score above each of the four before it.
std::vector<std::string> RuleBreaks(const std::vector<float>& scores);

/// Whether a level keeps its limits with the solver's departures: one move per vehicle and the estimated seconds.
bool WithinLimits(const Board& board, const Solution& solution, int time, int moves);

}  // namespace tovan::levelgen
