/*
 * Decides where pieces may stand on a board and in which order its cars can drive off, using
 * integer rectangles throughout. Pieces, the lanes ahead of cars and the routes of walkers all
 * become such rectangles, so placing and departing come down to overlap tests. Solve empties the
 * board in waves, combining free lanes with the walkers' schedule, and EstimateSeconds turns its
 * result into playing time. Problems applies the placement rules to a finished board and reports
 * each breach as text. Walkers do not block as pieces; their corridors and schedule stand for
 * them.
 */
#include "tools/levelgen/BoardModel.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>

#include "tools/levelgen/WalkerSchedule.h"

namespace tovan::levelgen {
namespace {

// A quarter of the int range, so sums and differences with board coordinates cannot overflow.
constexpr int kFar = INT_MAX / 4;

// The lane speed in board units per second, and the player's pace around each move.
constexpr float kLaneSpeed = 2.0f;
// Thinking and joining time are both charged once for each departing car.
constexpr float kThinkSeconds = 2.0f;
constexpr float kJoinSeconds = 2.0f;

// A type and key together name a footprint, given as width and then length. The length lies along
// z for directions 0 and 2.
struct Template {
  ObjectType type;
  int key;
  Footprint footprint;
};

// Cars: a small car, a van and a bus. Obstacles: a road block and a bin. The walker.
constexpr Template kTemplates[] = {
    {ObjectType::Car, 0, {80, 160}},    {ObjectType::Car, 1, {80, 220}},     {ObjectType::Car, 2, {90, 300}},
    {ObjectType::Blocker, 0, {80, 80}}, {ObjectType::TrashBin, 0, {60, 60}}, {ObjectType::Human, 0, {60, 60}},
};

// The smallest rectangle around both, including any gap between them.
Rect Union(const Rect& a, const Rect& b) {
  return {std::min(a.x0, b.x0), std::min(a.z0, b.z0), std::max(a.x1, b.x1), std::max(a.z1, b.z1)};
}

// The table must keep a Human entry with key 0: its footprint is read here without a check.
std::vector<Rect> Corridors(const Board& board) {
  std::vector<Rect> corridors;
  const Footprint walker = *FootprintOf(ObjectType::Human, 0);
  for (const Route& route : board.routes) {
    std::vector<Rect> legs = route.Corridor(walker, kWalkerMargin);
    corridors.insert(corridors.end(), legs.begin(), legs.end());
  }
  return corridors;
}

std::string Describe(int index, const Piece& piece) {
  return "item " + std::to_string(index) + " (type " + std::to_string(static_cast<int>(piece.type)) + ", key " +
         std::to_string(piece.key) + " at " + std::to_string(piece.col) + "/" + std::to_string(piece.row) + ")";
}

}  // namespace

// An unknown pair gives no footprint, and callers use that to recognise a piece without a
// template.
std::optional<Footprint> FootprintOf(ObjectType type, int key) {
  for (const Template& t : kTemplates) {
    if (t.type == type && t.key == key) return t.footprint;
  }
  return std::nullopt;
}

int CarTemplateCount() {
  return static_cast<int>(std::count_if(std::begin(kTemplates), std::end(kTemplates),
                                        [](const Template& t) { return t.type == ObjectType::Car; }));
}

// Stretches the rectangle to the far limit on the side it moves to: 0 is up z, 1 up x, 2 down z
// and the rest down x. The result still contains the starting rectangle, so a lane always overlaps
// its own piece.
Rect Rect::SweptToward(int direction) const {
  switch (direction) {
    case 0:
      return {x0, z0, x1, kFar};
    case 1:
      return {x0, z0, kFar, z1};
    case 2:
      return {x0, -kFar, x1, z1};
    default:
      return {-kFar, z0, x1, z1};
  }
}

Rect Piece::Bounds() const {
  const std::optional<Footprint> footprint = FootprintOf(type, key);
  const int x = kSnap * col;
  const int z = kSnap * row;
  // Without a template the piece shrinks to a point, so callers check FootprintOf before they rely
  // on these bounds.
  if (!footprint) return {x, z, x, z};
  // The grid cell gives the centre, and odd directions swap width and length. A small car of 80 x
  // 160 with direction 1 reaches 80 to each side in x and 40 in z.
  const bool alongZ = direction % 2 == 0;
  const int halfX = (alongZ ? footprint->width : footprint->length) / 2;
  const int halfZ = (alongZ ? footprint->length : footprint->width) / 2;
  return {x - halfX, z - halfZ, x + halfX, z + halfZ};
}

std::vector<Rect> Route::Corridor(Footprint walker, int margin) const {
  std::vector<Rect> legs;
  // If the two lists differ in length, the extra entries of the longer one are ignored.
  const std::size_t count = std::min(cols.size(), rows.size());
  // Uses the larger side for both axes, so the corridor is wide enough whichever way the walker
  // turns.
  const int half = std::max(walker.width, walker.length) / 2 + margin;
  auto around = [&](std::size_t i) {
    return Rect{kSnap * cols[i] - half, kSnap * rows[i] - half, kSnap * cols[i] + half, kSnap * rows[i] + half};
  };
  // A single point has no leg, so it gets one square of its own; an empty route gives no corridor.
  if (count == 1) legs.push_back(around(0));
  // Each leg is the rectangle around the squares at both its ends, so neighbouring legs share the
  // square at the corner.
  for (std::size_t i = 0; i + 1 < count; ++i) legs.push_back(Union(around(i), around(i + 1)));
  return legs;
}

std::optional<Rect> RoadBounds(int setting) {
  switch (setting) {
    case 0:
      return Rect{-120, -120, 520, 720};
    case 1:
      return Rect{-120, -120, 720, 920};
    default:
      return std::nullopt;
  }
}

// The piece must not be on the board yet, or it would collide with itself.
bool CanPlace(const Board& board, const Rect& area, const Piece& piece) {
  if (!FootprintOf(piece.type, piece.key)) return false;
  const Rect rect = piece.Bounds();
  if (!rect.Inside(area)) return false;
  const std::vector<Rect> corridors = Corridors(board);
  const auto hit = [&](const Rect& other) { return rect.Overlaps(other); };
  if (std::any_of(corridors.begin(), corridors.end(), hit)) return false;
  // Walkers are left out because the corridors above already keep their whole way free.
  return std::none_of(board.pieces.begin(), board.pieces.end(),
                      [&](const Piece& other) { return other.type != ObjectType::Human && hit(other.Bounds()); });
}

bool CanDepart(const Board& board, const std::vector<bool>& gone, int index, int direction) {
  const Rect lane = board.pieces[static_cast<std::size_t>(index)].Bounds().SweptToward(direction);
  for (std::size_t other = 0; other < board.pieces.size(); ++other) {
    const Piece& piece = board.pieces[other];
    // The flags in gone run parallel to the pieces. The car itself is skipped because its lane
    // starts with its own rectangle.
    if (static_cast<int>(other) == index || gone[other] || piece.type == ObjectType::Human) continue;
    if (piece.Bounds().Overlaps(lane)) return false;
  }
  return true;
}

Solution Solve(const Board& board) {
  Solution solution;
  const WalkerSchedule walkers(board);
  // How each way out meets the walkers does not change as the board empties: worked out once, when first asked.
  std::map<std::pair<int, int>, Crossing> crossings;
  const auto crossing = [&](int index, int direction) -> const Crossing& {
    const auto [at, added] = crossings.try_emplace({index, direction});
    if (added) at->second = walkers.CrossingOf({index, direction});
    // Returning a reference is sound because later insertions into a std::map do not move the
    // entries already there.
    return at->second;
  };
  std::vector<bool> gone(board.pieces.size(), false);
  std::vector<int> waiting;
  for (std::size_t i = 0; i < board.pieces.size(); ++i) {
    // Only cars are waiting. Blockers and bins are never marked gone, so they stay in the way to
    // the end.
    if (board.pieces[i].type == ObjectType::Car) waiting.push_back(static_cast<int>(i));
  }
  while (!waiting.empty()) {
    // A wave is decided on the board as it stood before the wave, so the waves count the puzzle's real depth.
    std::vector<Departure> wave;
    for (int index : waiting) {
      const int facing = board.pieces[static_cast<std::size_t>(index)].direction;
      // The way the car faces is tried first and reversing second; the break lets a car enter a
      // wave only once. The lane test comes first, so the walkers are worked out only for lanes
      // that are free.
      for (int direction : {facing, Reverse(facing)}) {
        if (CanDepart(board, gone, index, direction) && crossing(index, direction).passable) {
          wave.push_back({index, direction});
          break;
        }
      }
    }
    // Nothing can change any more once no car can leave, so the rest is stuck. Every other pass
    // removes at least one car, which ends the loop.
    if (wave.empty()) break;
    // Cars are taken off only after the whole wave is decided. Three cars in a row, each blocked
    // both ways except for the first, therefore need three waves.
    for (const Departure& departure : wave) {
      gone[static_cast<std::size_t>(departure.piece)] = true;
      std::erase(waiting, departure.piece);
      solution.order.push_back(departure);
      const Crossing& met = crossing(departure.piece, departure.direction);
      solution.crossings += met.crosses ? 1 : 0;
      solution.waitSeconds += met.longestWait;
    }
    ++solution.waves;
  }
  solution.stuck = waiting;
  return solution;
}

float EstimateSeconds(const Board& board, const Solution& solution) {
  float seconds = 0.0f;
  for (const Departure& departure : solution.order) {
    const Rect rect = board.pieces[static_cast<std::size_t>(departure.piece)].Bounds();
    // The distance from the car's leading edge to the board edge on the side it leaves by.
    int lane = 0;
    switch (departure.direction) {
      case 0:
        lane = board.bounds.z1 - rect.z1;
        break;
      case 1:
        lane = board.bounds.x1 - rect.x1;
        break;
      case 2:
        lane = rect.z0 - board.bounds.z0;
        break;
      default:
        lane = rect.x0 - board.bounds.x0;
        break;
    }
    // A car already past the edge has no lane left, so a negative distance counts as zero.
    const float laneUnits = static_cast<float>(std::max(lane, 0)) / kUnit;
    // Departures are added one after another, even those of the same wave. A lane of 4 units costs
    // 2 + 4 / 2 + 2 = 6 seconds.
    seconds += kThinkSeconds + laneUnits / kLaneSpeed + kJoinSeconds;
  }
  return seconds + solution.waitSeconds;
}

std::vector<std::string> Problems(const Board& board) {
  std::vector<std::string> problems;
  const std::vector<Rect> corridors = Corridors(board);
  for (std::size_t i = 0; i < board.pieces.size(); ++i) {
    const Piece& piece = board.pieces[i];
    const std::string name = Describe(static_cast<int>(i), piece);
    if (!FootprintOf(piece.type, piece.key)) {
      problems.push_back(name + " has no template");
      // Without a footprint the bounds are only a point, so the remaining checks would mean
      // nothing.
      continue;
    }
    if (piece.direction < 0 || piece.direction > 3) problems.push_back(name + " faces no direction");
    if (!piece.Bounds().Inside(board.bounds)) problems.push_back(name + " lies outside the board");
    // A walker stands on its own route, so the overlap and corridor checks would report it
    // wrongly.
    if (piece.type == ObjectType::Human) continue;
    // Starting after i reports each overlapping pair once, under the piece with the lower index.
    for (std::size_t j = i + 1; j < board.pieces.size(); ++j) {
      if (board.pieces[j].type != ObjectType::Human && piece.Bounds().Overlaps(board.pieces[j].Bounds())) {
        problems.push_back(name + " overlaps " + Describe(static_cast<int>(j), board.pieces[j]));
      }
    }
    // Gives one message per leg, so a piece at a corner where two legs meet is listed twice.
    for (const Rect& corridor : corridors) {
      if (piece.Bounds().Overlaps(corridor)) problems.push_back(name + " stands in the walker's way");
    }
  }
  return problems;
}

}  // namespace tovan::levelgen
