// WalkerSchedule: where a board's walkers stand at each moment of a level, and when a vehicle can leave across a
// walker's way without meeting her, at the pace the game's scene gives walkers and vehicles.
#pragma once

#include <vector>

#include "tools/levelgen/BoardModel.h"

namespace tovan::levelgen {

/// The scene's pace. Lengths are hundredths of a board unit. A walker sets off from her route's first cell when the
/// board is built and pauses before every leg; input starts a moment later.
inline constexpr float kWalkerSpeed = 100.0f;
inline constexpr float kWalkerPause = 0.5f;
/// A leaving vehicle's speed along its lane.
inline constexpr float kVehicleSpeed = 190.0f;
inline constexpr float kInputDelay = 0.3f;

/// How a departure meets the walkers over one round of their walks.
struct Crossing {
  /// Its path crosses a walker's way at all.
  bool crosses = false;
  /// Some moment of the round lets it go through clear of every walker.
  bool passable = true;
  /// The longest a player arriving at the worst moment waits for a clear moment; 0 when it does not cross.
  float longestWait = 0.0f;
};

class WalkerSchedule {
 public:
  explicit WalkerSchedule(const Board& board);

  /// Seconds after which every walk starts over (the longest round; walks of one cell have none).
  float Round() const { return _round; }
  /// The walkers' footprints `seconds` after the board was built, widened by `margin`.
  std::vector<Rect> At(float seconds, int margin) const;

  /// Whether `departure`, started `start` seconds after the board was built, finds no walker in its lane (as the
  /// game's departure test would) and keeps `margin` clear of every walker until the whole vehicle is off the board.
  bool Clear(const Departure& departure, float start, int margin) const;
  /// Whether `departure` started at `start` runs its front half into a walker before it nears the road, with a
  /// little to spare: a departure that surely crashes.
  bool Hits(const Departure& departure, float start) const;
  /// Whether it crosses a walker's way, and how long a player may have to wait for it.
  Crossing CrossingOf(const Departure& departure) const;

 private:
  struct Walk {
    /// Cell centres in hundredths, in walking order: there and back again.
    std::vector<int> x, z;
  };
  /// A walker's centre `seconds` into her walk.
  static void Position(const Walk& walk, float seconds, float& x, float& z);
  /// Whether the vehicle, moving from `rect` toward `direction` from `start` on, meets a walker footprint of half
  /// size `half` while `until` (its travel in hundredths) is not run out.
  bool Meets(const Rect& rect, int direction, float start, float half, float until) const;

  const Board& _board;
  std::vector<Walk> _walks;
  std::vector<Rect> _ways;
  float _round = 0.0f;
};

}  // namespace tovan::levelgen
