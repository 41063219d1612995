#include "tools/levelgen/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace tovan::levelgen {
namespace {

constexpr int kCandidates = 48;
constexpr int kPlacementTries = 3000;
constexpr int kRefills = 24;
// A fifth level is drawn from up to this many seeds, this far apart, until it measures harder than the four before.
constexpr int kFifthDraws = 24;
constexpr std::uint32_t kSeedStride = 1000;
// What a missed walker's trap costs a candidate, in waves of depth missed.
constexpr int kTrapMiss = 1000;
constexpr int kHardTrapMiss = 2;
// The first levels (0-based) with a knot of each kind.
constexpr int kFirstLock = 12;
constexpr int kFirstRing = 29;
constexpr int kRingRoom = 3;

// std::mt19937's sequence is fixed by the standard; the distributions are not, so ranges are reduced here.
class Draw {
 public:
  explicit Draw(std::uint32_t seed) : _engine(seed) {}
  /// A whole number in [low, high]; low when high < low.
  int Between(int low, int high) {
    if (high <= low) return low;
    return low + static_cast<int>(_engine() % static_cast<std::uint32_t>(high - low + 1));
  }
  bool Chance(int percent) { return Between(1, 100) <= percent; }

 private:
  std::mt19937 _engine;
};

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int CeilDiv(int a, int b) { return -FloorDiv(-a, b); }

// Centre cells a footprint (given as its rectangle at cell (0, 0)) can take inside `area`.
struct CellRange {
  int col0, col1, row0, row1;
};
CellRange CellsInside(const Rect& area, const Rect& atOrigin) {
  return {CeilDiv(area.x0 - atOrigin.x0, kSnap), FloorDiv(area.x1 - atOrigin.x1, kSnap),
          CeilDiv(area.z0 - atOrigin.z0, kSnap), FloorDiv(area.z1 - atOrigin.z1, kSnap)};
}

bool PlaceAtRandom(Board& board, const Rect& area, Piece piece, Draw& draw) {
  const CellRange range = CellsInside(area, Piece{piece.type, piece.key, 0, 0, piece.direction}.Bounds());
  for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
    piece.col = draw.Between(range.col0, range.col1);
    piece.row = draw.Between(range.row0, range.row1);
    if (CanPlace(board, area, piece)) {
      board.pieces.push_back(piece);
      return true;
    }
  }
  return false;
}

// A short straight walk along one side of the area, across the lanes of the vehicles that would park there.
void AddWalker(Board& board, const Rect& area, Draw& draw) {
  const bool alongColumn = draw.Chance(50);
  const bool nearLow = draw.Chance(50);
  const CellRange cells = CellsInside(area, Piece{ObjectType::Human, 0, 0, 0, 0}.Bounds());
  Route route;
  if (alongColumn) {
    const int col = nearLow ? cells.col0 : cells.col1;
    const int span = (cells.row1 - cells.row0) / 3;
    const int start = draw.Between(cells.row0, cells.row1 - span);
    route.cols = {col, col};
    route.rows = {start, start + span};
  } else {
    const int row = nearLow ? cells.row0 : cells.row1;
    const int span = (cells.col1 - cells.col0) / 3;
    const int start = draw.Between(cells.col0, cells.col1 - span);
    route.cols = {start, start + span};
    route.rows = {row, row};
  }
  board.routes.push_back(route);
  // The walker starts at the route's first cell, facing along its first leg.
  const int direction = alongColumn ? 0 : 1;
  board.pieces.push_back({ObjectType::Human, 0, route.cols[0], route.rows[0], direction});
}

// The knot at a random place inside the area, laid out at random, where every piece of it fits; false when no
// place was found.
bool PlaceKnot(Board& board, const Rect& area, KnotKind kind, Draw& draw) {
  for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
    const KnotShape shape{draw.Between(0, 3),
                          draw.Chance(50),
                          draw.Between(0, 3),
                          draw.Between(-kLockOffsetCells, kLockOffsetCells),
                          draw.Between(-kLockOffsetCells, kLockOffsetCells),
                          draw.Between(0, 1),
                          draw.Between(0, 1),
                          draw.Chance(50),
                          draw.Chance(50)};
    const int col = draw.Between(FloorDiv(area.x0, kSnap), CeilDiv(area.x1, kSnap));
    const int row = draw.Between(FloorDiv(area.z0, kSnap), CeilDiv(area.z1, kSnap));
    Board laid = board;
    bool fits = true;
    for (const Piece& piece : KnotPieces(kind, shape, col, row)) {
      fits = CanPlace(laid, area, piece);
      if (!fits) break;
      laid.pieces.push_back(piece);
    }
    if (fits) {
      board = std::move(laid);
      return true;
    }
  }
  return false;
}

int BlockCount(const Board& board) {
  return static_cast<int>(std::count_if(board.pieces.begin(), board.pieces.end(), [](const Piece& p) {
    return p.type == ObjectType::Blocker || p.type == ObjectType::TrashBin;
  }));
}

// Small cars throughout; vans and buses as the plan allows, buses the rarest.
int DrawCarKey(int maxCarKey, Draw& draw) {
  const int roll = draw.Between(1, 100);
  if (maxCarKey >= 2 && roll <= 20) return 2;
  if (maxCarKey >= 1 && roll <= 55) return 1;
  return 0;
}

Board Candidate(const LevelPlan& plan, Draw& draw) {
  Board board;
  board.bounds = *RoadBounds(plan.setting);
  if (plan.walker) AddWalker(board, plan.area, draw);
  // The knot's pieces come before every piece that may be dropped below, so that they are never dropped.
  if (plan.knot != KnotKind::None && !PlaceKnot(board, plan.area, plan.knot, draw)) return board;
  const std::size_t kept = board.pieces.size();
  for (int i = BlockCount(board); i < plan.blockers; ++i) {
    const ObjectType type = draw.Chance(70) ? ObjectType::Blocker : ObjectType::TrashBin;
    PlaceAtRandom(board, plan.area, {type, 0, 0, 0, draw.Between(0, 3)}, draw);
  }
  for (int refill = 0; refill < kRefills; ++refill) {
    int cars = static_cast<int>(std::count_if(board.pieces.begin(), board.pieces.end(),
                                              [](const Piece& p) { return p.type == ObjectType::Car; }));
    for (; cars < plan.cars; ++cars) {
      const Piece car{ObjectType::Car, DrawCarKey(plan.maxCarKey, draw), 0, 0, draw.Between(0, 3)};
      if (!PlaceAtRandom(board, plan.area, car, draw)) break;
    }
    const Solution solution = Solve(board);
    if (solution.Solved() && cars == plan.cars) break;
    // Drop the vehicles that can never leave and fill their places again.
    std::vector<int> stuck = solution.stuck;
    std::sort(stuck.rbegin(), stuck.rend());
    for (int index : stuck)
      if (static_cast<std::size_t>(index) >= kept) board.pieces.erase(board.pieces.begin() + index);
  }
  return board;
}

GeneratedLevel WithLimits(const LevelPlan& plan, Board board, Solution solution) {
  GeneratedLevel level{plan, std::move(board), std::move(solution), 0, 0, {}};
  level.moves = plan.moveSlack < 0 ? 0 : plan.cars + plan.moveSlack;
  if (plan.timeFactor > 0) {
    // Whole five seconds, so the clock starts on a round figure.
    const float seconds = EstimateSeconds(level.board, level.solution) * plan.timeFactor;
    level.time = 5 * static_cast<int>(std::ceil(seconds / 5.0f));
  }
  level.difficulty = Measure(level.board, level.solution, level.time, level.moves);
  return level;
}

// Puts first among the vehicles one that, free at the start, crashes into the walker when sent at once, so that
// the way out the game's hint shows first is a trap for a hasty player. The board is left as it was when no
// vehicle does.
void SetTrap(Board& board) {
  const WalkerSchedule walkers(board);
  const auto firstCar =
      std::find_if(board.pieces.begin(), board.pieces.end(), [](const Piece& p) { return p.type == ObjectType::Car; });
  for (auto car = firstCar; car != board.pieces.end(); ++car) {
    if (car->type != ObjectType::Car) continue;
    std::rotate(firstCar, car, car + 1);
    const std::optional<Departure> hinted = HintedWayOut(board, walkers, kInputDelay);
    if (hinted && HitsAtOnce(walkers, *hinted)) return;
    std::rotate(firstCar, firstCar + 1, car + 1);
  }
}

std::string Figure(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
  return text;
}

int CarCount(const Board& board) {
  return static_cast<int>(std::count_if(board.pieces.begin(), board.pieces.end(),
                                        [](const Piece& p) { return p.type == ObjectType::Car; }));
}

}  // namespace

LevelPlan PlanFor(int index, int count) {
  const float t = static_cast<float>(index) / static_cast<float>(std::max(count - 1, 1));
  const bool fifth = IsFifth(index);
  const bool breather = index >= 5 && index % 5 == 0;
  LevelPlan plan;
  plan.id = index;
  // The board grows from 4 x 5 units to the larger road's 8 x 10, keeping 0.2 clear of the road all round, and
  // takes turns at being squarer, wider or taller. A cell of clearance inside the road, so that no vehicle stands
  // on its lane's bend.
  const Rect road0 = *RoadBounds(0);
  const Rect road1 = *RoadBounds(1);
  const int shape = index < 3 || fifth ? 0 : index % 3;
  const int widen = shape == 1 ? 80 : shape == 2 ? -80 : 0;
  const int width = std::clamp(400 + static_cast<int>(std::lround(400.0f * t)) + widen, 360, road1.x1 - road1.x0 - 40);
  const int height = std::clamp(500 + static_cast<int>(std::lround(500.0f * t)) - widen, 440, road1.z1 - road1.z0 - 40);
  plan.setting = width <= road0.x1 - road0.x0 - 40 && height <= road0.z1 - road0.z0 - 40 ? 0 : 1;
  const Rect road = *RoadBounds(plan.setting);
  const int centreX = (road.x0 + road.x1) / 2;
  const int centreZ = (road.z0 + road.z1) / 2;
  // Cells are 0.2 apart: an area on whole cells keeps every footprint's placement exact.
  const int halfWidth = width / 2 / kSnap * kSnap;
  const int halfHeight = height / 2 / kSnap * kSnap;
  plan.area = {centreX - halfWidth, centreZ - halfHeight, centreX + halfWidth, centreZ + halfHeight};
  const int extra = fifth ? 2 : breather ? -2 : 0;
  plan.cars = std::max(3, 3 + static_cast<int>(std::lround(22.0f * t)) + (index >= 4 ? extra : 0));
  plan.maxCarKey = index < 2 ? 0 : index < 6 ? 1 : 2;
  plan.blockers = index < 3 ? 0
                            : 1 + static_cast<int>(std::lround(7.0f * static_cast<float>(index - 3) /
                                                               static_cast<float>(std::max(count - 4, 1))));
  plan.walker = index >= 5;
  plan.walkerTrap = plan.walker && !breather;
  plan.targetWaves = std::max(1, 1 + static_cast<int>(std::lround(6.0f * t)) + (fifth ? 2 : breather ? -1 : 0));
  plan.moveSlack =
      index < 3 ? -1 : std::max(fifth ? 1 : 2, 10 - static_cast<int>(std::lround(8.0f * t)) - (fifth ? 2 : 0));
  const float tightening = std::min(1.0f, static_cast<float>(index - 7) / (0.75f * static_cast<float>(count)));
  plan.timeFactor = index < 7 ? 0.0f : 2.5f - 0.9f * tightening - (fifth ? 0.2f : 0.0f);
  plan.difficulty = fifth ? 1 : 0;
  // Order matters from the thirteenth level: a lock in the third level of every five, and from the thirtieth a ring
  // in every fifth level, once the board is wide enough for one.
  if (index >= kFirstLock && index % 5 == 2) plan.knot = KnotKind::Lock;
  if (index >= kFirstRing && fifth) {
    plan.knot = KnotKind::Ring;
    // Its empty middle and its blocks take the room of this many more cars.
    plan.cars -= kRingRoom;
  }
  return plan;
}

bool WithinLimits(const Board& board, const Solution& solution, int time, int moves) {
  if (!solution.Solved()) return false;
  if (moves > 0 && static_cast<int>(solution.order.size()) > moves) return false;
  return time <= 0 || EstimateSeconds(board, solution) <= static_cast<float>(time);
}

std::optional<GeneratedLevel> Generate(const LevelPlan& plan, std::uint32_t seed) {
  Draw draw(seed);
  std::optional<GeneratedLevel> best;
  int bestMiss = 0;
  for (int candidate = 0; candidate < kCandidates; ++candidate) {
    Board board = Candidate(plan, draw);
    if (plan.walkerTrap) SetTrap(board);
    Solution solution = Solve(board);
    if (!solution.Solved() || CarCount(board) != plan.cars || !Problems(board).empty()) continue;
    GeneratedLevel level = WithLimits(plan, std::move(board), std::move(solution));
    // A missed trap outweighs any depth, except on a hard level, which is never too deep and must be deep first.
    const bool hard = plan.difficulty > 0;
    const int shortBy = plan.targetWaves - level.solution.waves;
    const int miss = (hard ? std::max(shortBy, 0) : std::abs(shortBy)) +
                     (plan.walkerTrap && !level.difficulty.firstMoveHits ? (hard ? kHardTrapMiss : kTrapMiss) : 0);
    if (best && miss >= bestMiss) continue;
    best = std::move(level);
    bestMiss = miss;
    if (miss == 0) break;
  }
  return best;
}

std::vector<GeneratedLevel> GenerateList(int count, std::uint32_t seed, std::vector<std::string>& errors) {
  std::vector<GeneratedLevel> levels;
  const auto score = [&](std::size_t i) { return levels[i].difficulty.score; };
  for (int index = 0; index < count; ++index) {
    const std::size_t at = static_cast<std::size_t>(index);
    // A fifth level must beat the four before it, a breather must come in under the fifth level before it.
    const bool fifth = IsFifth(index);
    const bool breather = index >= 5 && index % 5 == 0;
    const float bar = fifth ? std::max({score(at - 4), score(at - 3), score(at - 2), score(at - 1)}) : 0.0f;
    const auto fits = [&](const GeneratedLevel& l) {
      return fifth ? l.difficulty.score > bar : !breather || l.difficulty.score < score(at - 1);
    };
    const auto better = [&](const GeneratedLevel& l, const GeneratedLevel& than) {
      return fifth ? l.difficulty.score > than.difficulty.score : l.difficulty.score < than.difficulty.score;
    };
    std::optional<GeneratedLevel> kept;
    for (int draw = 0; draw < kFifthDraws && (!kept || !fits(*kept)); ++draw) {
      // Each draw of a fifth level asks a little more: a vehicle more every fourth draw, a wave more every sixth.
      LevelPlan plan = PlanFor(index, count);
      if (fifth) {
        plan.cars += draw / 4;
        plan.targetWaves += draw / 6;
      }
      std::optional<GeneratedLevel> level =
          Generate(plan, seed + static_cast<std::uint32_t>(index) + static_cast<std::uint32_t>(draw) * kSeedStride);
      if (level && (!kept || better(*level, *kept))) kept = std::move(level);
    }
    if (!kept) {
      errors.push_back("no clearable board found for level " + std::to_string(index + 1));
      return levels;
    }
    levels.push_back(std::move(*kept));
    // Still not the hardest of its five: it changes places with the hardest, which takes its number and mark.
    if (fifth && !fits(levels.back())) {
      std::size_t hardest = at - 4;
      for (std::size_t i = at - 3; i < at; ++i) hardest = score(i) > score(hardest) ? i : hardest;
      std::swap(levels[hardest], levels.back());
      std::swap(levels[hardest].plan.id, levels.back().plan.id);
      std::swap(levels[hardest].plan.difficulty, levels.back().plan.difficulty);
    }
  }
  std::vector<float> scores;
  for (std::size_t i = 0; i < levels.size(); ++i) scores.push_back(score(i));
  for (const std::string& rule : RuleBreaks(scores)) errors.push_back(rule);
  return levels;
}

std::vector<std::string> RuleBreaks(const std::vector<float>& scores) {
  std::vector<std::string> breaks;
  for (std::size_t i = 4; i < scores.size(); ++i) {
    if (!IsFifth(static_cast<int>(i))) continue;
    const float before = *std::max_element(scores.begin() + static_cast<std::ptrdiff_t>(i) - 4,
                                           scores.begin() + static_cast<std::ptrdiff_t>(i));
    if (scores[i] <= before) {
      breaks.push_back("level " + std::to_string(i + 1) + " scores " + Figure(scores[i]) +
                       ", not above the four before it (up to " + Figure(before) + ")");
    }
  }
  return breaks;
}

}  // namespace tovan::levelgen
