#include "tools/levelgen/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

namespace tovan::levelgen {
namespace {

constexpr int kCandidates = 48;
constexpr int kPlacementTries = 3000;
constexpr int kRefills = 24;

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
  for (int i = 0; i < plan.blockers; ++i) {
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
    for (int index : stuck) board.pieces.erase(board.pieces.begin() + index);
  }
  return board;
}

int CarCount(const Board& board) {
  return static_cast<int>(std::count_if(board.pieces.begin(), board.pieces.end(),
                                        [](const Piece& p) { return p.type == ObjectType::Car; }));
}

}  // namespace

LevelPlan PlanFor(int index, int count) {
  const float t = static_cast<float>(index) / static_cast<float>(std::max(count - 1, 1));
  LevelPlan plan;
  plan.id = index;
  // A cell of clearance inside the road, so that no vehicle stands on its lane's bend.
  // The board grows from 4 x 5 units to the larger road's 8 x 10, keeping 0.2 clear of the road all round.
  const Rect road0 = *RoadBounds(0);
  const int width = 400 + static_cast<int>(std::lround(400.0f * t));
  const int height = 500 + static_cast<int>(std::lround(500.0f * t));
  plan.setting = width <= road0.x1 - road0.x0 - 40 && height <= road0.z1 - road0.z0 - 40 ? 0 : 1;
  const Rect road = *RoadBounds(plan.setting);
  const int centreX = (road.x0 + road.x1) / 2;
  const int centreZ = (road.z0 + road.z1) / 2;
  plan.area = {centreX - width / 2, centreZ - height / 2, centreX + width / 2, centreZ + height / 2};
  plan.cars = 3 + (index * 22) / std::max(count - 1, 1);
  plan.maxCarKey = index < 2 ? 0 : index < 6 ? 1 : 2;
  plan.blockers = index < 3 ? 0 : std::min(8, 1 + (index - 3) / 3);
  plan.walker = index >= 5;
  plan.targetWaves = 1 + index / 3;
  plan.moveSlack = index < 3 ? -1 : std::max(2, 10 - index / 3);
  plan.timeFactor = index < 7 ? 0.0f : 2.5f - 0.9f * std::min(1.0f, static_cast<float>(index - 7) / 22.0f);
  plan.difficulty = index >= 9 && index % 5 == 4 ? 1 : 0;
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
  for (int candidate = 0; candidate < kCandidates; ++candidate) {
    Board board = Candidate(plan, draw);
    Solution solution = Solve(board);
    if (!solution.Solved() || CarCount(board) != plan.cars || !Problems(board).empty()) continue;
    const auto miss = [&](const Solution& s) { return std::abs(s.waves - plan.targetWaves); };
    if (best && miss(solution) >= miss(best->solution)) continue;
    GeneratedLevel level{plan, std::move(board), std::move(solution)};
    level.moves = plan.moveSlack < 0 ? 0 : plan.cars + plan.moveSlack;
    if (plan.timeFactor > 0) {
      // Whole five seconds, so the clock starts on a round figure.
      const float seconds = EstimateSeconds(level.board, level.solution) * plan.timeFactor;
      level.time = 5 * static_cast<int>(std::ceil(seconds / 5.0f));
    }
    best = std::move(level);
    if (miss(best->solution) == 0) break;
  }
  return best;
}

}  // namespace tovan::levelgen
