// Difficulty: the measure's parts and their weights.
#include "tools/levelgen/Difficulty.h"

#include <algorithm>

namespace tovan::levelgen {
namespace {

// A move made at once starts between input's start and a few frames later.
constexpr float kHastyLatest = kInputDelay + 0.25f;
// Six starts get tried, 0 to 0.25 s after kInputDelay in steps of 0.05.
constexpr float kHastyStep = 0.05f;

// Weights: a wave of depth is worth four vehicles blocked at the start; a crossing one and a half.
constexpr float kPerWave = 4.0f;
constexpr float kPerBlocked = 1.0f;
constexpr float kPerCrossing = 1.5f;
// Limits press harder as they tighten: 8 for no spare move, 20 for one second per vehicle.
constexpr float kMovePressure = 8.0f;
constexpr float kTimePressure = 20.0f;

// CanDepart leaves walkers out, so their rectangles at the chosen moment are tested against the
// swept lane separately. No vehicle counts as gone yet.
bool Blocked(const Board& board, int index, int direction, const std::vector<Rect>& walkersNow) {
  const Rect lane = board.pieces[static_cast<std::size_t>(index)].Bounds().SweptToward(direction);
  return !CanDepart(board, std::vector<bool>(board.pieces.size(), false), index, direction) ||
         std::any_of(walkersNow.begin(), walkersNow.end(), [&](const Rect& walker) { return walker.Overlaps(lane); });
}

}  // namespace

std::optional<Departure> HintedWayOut(const Board& board, const WalkerSchedule& walkers, float seconds) {
  const std::vector<Rect> walkersNow = walkers.At(seconds, 0);
  for (std::size_t i = 0; i < board.pieces.size(); ++i) {
    const Piece& piece = board.pieces[i];
    if (piece.type != ObjectType::Car) continue;
    for (int direction = 0; direction < 4; ++direction) {
      // Equal parity means the same axis. A car facing 3 tries 1 before 3, so its own facing does
      // not always come first.
      if (direction % 2 != piece.direction % 2) continue;
      if (!Blocked(board, static_cast<int>(i), direction, walkersNow)) return Departure{static_cast<int>(i), direction};
    }
  }
  return std::nullopt;
}

bool HitsAtOnce(const WalkerSchedule& walkers, const Departure& departure) {
  // The small tolerance keeps rounding in the repeated additions from dropping the last start.
  for (float start = kInputDelay; start <= kHastyLatest + 1e-4f; start += kHastyStep) {
    if (!walkers.Hits(departure, start)) return false;
  }
  return true;
}

Difficulty Measure(const Board& board, const Solution& solution, int time, int moves) {
  Difficulty d;
  const WalkerSchedule walkers(board);
  d.waves = solution.waves;
  d.vehicles = static_cast<int>(solution.order.size() + solution.stuck.size());
  d.crossings = solution.crossings;
  const std::vector<bool> none(board.pieces.size(), false);
  for (const Piece& piece : board.pieces) {
    if (piece.type != ObjectType::Car) continue;
    // The subtraction gives the index only because `piece` is a reference into the vector; a copy
    // would break it.
    const int index = static_cast<int>(&piece - board.pieces.data());
    // Facing comes first here, unlike in HintedWayOut, and the break below counts a vehicle once
    // even when both ways are open.
    for (int direction : {piece.direction, Reverse(piece.direction)}) {
      if (!CanDepart(board, none, index, direction)) continue;
      ++d.freeAtStart;
      d.hitsAtOnce += HitsAtOnce(walkers, {index, direction}) ? 1 : 0;
      break;
    }
  }
  const std::optional<Departure> hinted = HintedWayOut(board, walkers, kInputDelay);
  d.firstMoveHits = hinted && HitsAtOnce(walkers, *hinted);
  if (moves > 0) d.spareMoves = moves - d.vehicles;
  if (time > 0 && d.vehicles > 0) d.secondsPerVehicle = static_cast<float>(time) / static_cast<float>(d.vehicles);
  // With 3 waves, 10 vehicles of which 4 are free, and 2 crossings, this gives 12 + 6 + 3 = 21.
  d.score = kPerWave * static_cast<float>(d.waves) + kPerBlocked * static_cast<float>(d.vehicles - d.freeAtStart) +
            kPerCrossing * static_cast<float>(d.crossings);
  // Without a move limit spareMoves stays -1 and adds nothing. No spare move adds 8, three add 2.
  if (d.spareMoves >= 0) d.score += kMovePressure / static_cast<float>(1 + d.spareMoves);
  // Four seconds per vehicle add 5; the check also keeps a level without a timer from dividing by
  // zero.
  if (d.secondsPerVehicle > 0.0f) d.score += kTimePressure / d.secondsPerVehicle;
  return d;
}

}  // namespace tovan::levelgen
