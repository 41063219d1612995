// WalkerSchedule: the walkers' walks sampled frame by frame against a leaving vehicle.
#include "tools/levelgen/WalkerSchedule.h"

#include <algorithm>
#include <cmath>

namespace tovan::levelgen {
namespace {

// The game steps 60 frames a second; a departure is tried every tenth of a second of a round.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kStartStep = 0.1f;
// Clear keeps a vehicle this far from the walker's template box (itself roomier than her collider): more than the
// game's careful automatic player keeps, so that it finds every way proven passable.
constexpr int kClearMargin = 25;
// Hits shrinks both boxes by this, and counts only what the front meets this far short of the road.
constexpr int kHitSlack = 5;
constexpr int kHitShortOfRoad = 80;

Rect Widened(const Rect& rect, int by) { return {rect.x0 - by, rect.z0 - by, rect.x1 + by, rect.z1 + by}; }

Rect Moved(const Rect& rect, int direction, float by) {
  const int d = static_cast<int>(std::lround(by));
  switch (direction) {
    case 0:
      return {rect.x0, rect.z0 + d, rect.x1, rect.z1 + d};
    case 1:
      return {rect.x0 + d, rect.z0, rect.x1 + d, rect.z1};
    case 2:
      return {rect.x0, rect.z0 - d, rect.x1, rect.z1 - d};
    default:
      return {rect.x0 - d, rect.z0, rect.x1 - d, rect.z1};
  }
}

// How far `rect` travels toward `direction` before its edge at `leading` (its front, else its back) reaches `edge`.
float TravelTo(const Rect& rect, int direction, const Rect& bounds, bool leading, int shortBy) {
  switch (direction) {
    case 0:
      return static_cast<float>(bounds.z1 - shortBy - (leading ? rect.z1 : rect.z0));
    case 1:
      return static_cast<float>(bounds.x1 - shortBy - (leading ? rect.x1 : rect.x0));
    case 2:
      return static_cast<float>((leading ? rect.z0 : rect.z1) - bounds.z0 - shortBy);
    default:
      return static_cast<float>((leading ? rect.x0 : rect.x1) - bounds.x0 - shortBy);
  }
}

// The half of the vehicle on the side it drives toward, as the game's one-step probe casts it.
Rect FrontHalf(const Rect& rect, int direction) {
  switch (direction) {
    case 0:
      return {rect.x0, (rect.z0 + rect.z1) / 2, rect.x1, rect.z1};
    case 1:
      return {(rect.x0 + rect.x1) / 2, rect.z0, rect.x1, rect.z1};
    case 2:
      return {rect.x0, rect.z0, rect.x1, (rect.z0 + rect.z1) / 2};
    default:
      return {rect.x0, rect.z0, (rect.x0 + rect.x1) / 2, rect.z1};
  }
}

float LegSeconds(int x0, int z0, int x1, int z1) {
  return kWalkerPause + std::hypot(static_cast<float>(x1 - x0), static_cast<float>(z1 - z0)) / kWalkerSpeed;
}

int WalkerHalf() {
  const Footprint walker = *FootprintOf(ObjectType::Human, 0);
  return std::max(walker.width, walker.length) / 2;
}

}  // namespace

WalkerSchedule::WalkerSchedule(const Board& board) : _board(board) {
  for (const Route& route : board.routes) {
    const std::size_t count = std::min(route.cols.size(), route.rows.size());
    if (count == 0) continue;
    Walk walk;
    // There, then back without repeating either end: 0, 1, ..., n - 1, n - 2, ..., 1.
    for (std::size_t i = 0; i < count; ++i) {
      walk.x.push_back(kSnap * route.cols[i]);
      walk.z.push_back(kSnap * route.rows[i]);
    }
    for (std::size_t i = count - 1; i-- > 1;) {
      walk.x.push_back(kSnap * route.cols[i]);
      walk.z.push_back(kSnap * route.rows[i]);
    }
    float round = 0.0f;
    for (std::size_t i = 0; count > 1 && i < walk.x.size(); ++i) {
      const std::size_t next = (i + 1) % walk.x.size();
      round += LegSeconds(walk.x[i], walk.z[i], walk.x[next], walk.z[next]);
    }
    _round = std::max(_round, round);
    const auto [x0, x1] = std::minmax_element(walk.x.begin(), walk.x.end());
    const auto [z0, z1] = std::minmax_element(walk.z.begin(), walk.z.end());
    _ways.push_back({*x0, *z0, *x1, *z1});
    _walks.push_back(std::move(walk));
  }
}

void WalkerSchedule::Position(const Walk& walk, float seconds, float& x, float& z) {
  const std::size_t legs = walk.x.size();
  x = static_cast<float>(walk.x[0]);
  z = static_cast<float>(walk.z[0]);
  if (legs < 2) return;
  float left = std::max(seconds, 0.0f);
  for (std::size_t i = 0;; i = (i + 1) % legs) {
    const std::size_t next = (i + 1) % legs;
    x = static_cast<float>(walk.x[i]);
    z = static_cast<float>(walk.z[i]);
    if (left < kWalkerPause) return;
    left -= kWalkerPause;
    const float dx = static_cast<float>(walk.x[next]) - x;
    const float dz = static_cast<float>(walk.z[next]) - z;
    const float walking = std::hypot(dx, dz) / kWalkerSpeed;
    if (left < walking) {
      x += dx * left / walking;
      z += dz * left / walking;
      return;
    }
    left -= walking;
  }
}

std::vector<Rect> WalkerSchedule::At(float seconds, int margin) const {
  std::vector<Rect> footprints;
  const float half = static_cast<float>(WalkerHalf() + margin);
  for (const Walk& walk : _walks) {
    float x = 0.0f, z = 0.0f;
    Position(walk, _round > 0.0f ? std::fmod(seconds, _round) : 0.0f, x, z);
    footprints.push_back({static_cast<int>(std::floor(x - half)), static_cast<int>(std::floor(z - half)),
                          static_cast<int>(std::ceil(x + half)), static_cast<int>(std::ceil(z + half))});
  }
  return footprints;
}

bool WalkerSchedule::Meets(const Rect& rect, int direction, float start, float half, float until) const {
  const float step = kVehicleSpeed * kFrame;
  const int reach = static_cast<int>(std::ceil(half));
  for (float travel = 0.0f; travel <= until; travel += step) {
    const Rect moved = Moved(rect, direction, travel);
    const float seconds = start + travel / kVehicleSpeed;
    for (std::size_t w = 0; w < _walks.size(); ++w) {
      if (!moved.Overlaps(Widened(_ways[w], reach))) continue;
      float x = 0.0f, z = 0.0f;
      Position(_walks[w], _round > 0.0f ? std::fmod(seconds, _round) : 0.0f, x, z);
      if (static_cast<float>(moved.x0) < x + half && x - half < static_cast<float>(moved.x1) &&
          static_cast<float>(moved.z0) < z + half && z - half < static_cast<float>(moved.z1))
        return true;
    }
  }
  return false;
}

bool WalkerSchedule::Clear(const Departure& departure, float start, int margin) const {
  const Rect rect = Widened(_board.pieces[static_cast<std::size_t>(departure.piece)].Bounds(), margin);
  // The game's departure test sees a walker standing in the lane as in the way: she must be out of it already.
  const Rect lane = rect.SweptToward(departure.direction);
  const std::vector<Rect> now = At(start, margin);
  if (std::any_of(now.begin(), now.end(), [&](const Rect& walker) { return walker.Overlaps(lane); })) return false;
  const float until = TravelTo(rect, departure.direction, _board.bounds, false, 0);
  return !Meets(rect, departure.direction, start, static_cast<float>(WalkerHalf()), until);
}

bool WalkerSchedule::Hits(const Departure& departure, float start) const {
  const Rect body = _board.pieces[static_cast<std::size_t>(departure.piece)].Bounds();
  const Rect front = Widened(FrontHalf(body, departure.direction), -kHitSlack);
  const float until = TravelTo(front, departure.direction, _board.bounds, true, kHitShortOfRoad);
  // The scene's walker collider is 0.5 across, narrower than her template box.
  return Meets(front, departure.direction, start, 25.0f - kHitSlack, until);
}

Crossing WalkerSchedule::CrossingOf(const Departure& departure) const {
  Crossing crossing;
  const Rect rect = _board.pieces[static_cast<std::size_t>(departure.piece)].Bounds();
  const Rect lane = Widened(rect, kClearMargin).SweptToward(departure.direction);
  const int reach = WalkerHalf() + kClearMargin;
  crossing.crosses =
      std::any_of(_ways.begin(), _ways.end(), [&](const Rect& way) { return lane.Overlaps(Widened(way, reach)); });
  if (!crossing.crosses) return crossing;
  const int starts = std::max(1, static_cast<int>(std::ceil(_round / kStartStep)));
  std::vector<bool> clear(static_cast<std::size_t>(starts));
  for (int s = 0; s < starts; ++s) clear[static_cast<std::size_t>(s)] = Clear(departure, s * kStartStep, kClearMargin);
  crossing.passable = std::find(clear.begin(), clear.end(), true) != clear.end();
  if (!crossing.passable) return crossing;
  // The longest run of moments that are not clear, around the round's end and back to its start.
  int run = 0, longest = 0;
  for (int s = 0; s < 2 * starts; ++s) {
    run = clear[static_cast<std::size_t>(s % starts)] ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  crossing.longestWait = static_cast<float>(std::min(longest, starts) + 1) * kStartStep;
  return crossing;
}

}  // namespace tovan::levelgen
