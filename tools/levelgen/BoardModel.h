// BoardModel: a puzzle board as the level generator sees it (footprints on the cell grid) and the departure rule
// that decides whether a level can be cleared.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tovan::levelgen {

/// The object kinds of a level item, numbered as the level files store them.
enum class ObjectType { Car = 0, TrashBin = 1, Blocker = 2, Human = 3 };

/// Facing as the level files store it: 0 Top (+z, row + 1), 1 Right (+x), 2 Bottom, 3 Left.
inline int Reverse(int direction) { return (direction + 2) % 4; }

/// Board lengths are kept in hundredths of a board unit, so every size and position of the scene is a whole number.
inline constexpr int kUnit = 100;
/// The cell size: a cell (col, row) is centred at (kSnap col, kSnap row).
inline constexpr int kSnap = 20;

/// The size of a template in hundredths: `width` across its facing, `length` along it.
struct Footprint {
  int width = 0;
  int length = 0;
};

/// The footprint of a template; none for a (type, key) the board's templates do not have.
/// NOTE: these are the boxes of the scene's templates: the board's colliders and the generator must agree, or a
/// proven level may not play as proven.
std::optional<Footprint> FootprintOf(ObjectType type, int key);
/// How many car templates there are (keys 0 .. count - 1, shortest first).
int CarTemplateCount();

/// An axis-aligned rectangle on the board, in hundredths. Edges that only touch do not overlap, as colliders that
/// only touch do not.
struct Rect {
  int x0 = 0, z0 = 0, x1 = 0, z1 = 0;

  bool Overlaps(const Rect& other) const { return x0 < other.x1 && other.x0 < x1 && z0 < other.z1 && other.z0 < z1; }
  bool Inside(const Rect& bounds) const {
    return x0 >= bounds.x0 && x1 <= bounds.x1 && z0 >= bounds.z0 && z1 <= bounds.z1;
  }
  /// The area swept by this rectangle moved without end toward `direction`.
  Rect SweptToward(int direction) const;
  bool operator==(const Rect&) const = default;
};

/// One placed object of a level.
struct Piece {
  ObjectType type = ObjectType::Car;
  int key = 0;
  int col = 0;
  int row = 0;
  int direction = 0;

  /// The footprint centred on the cell and turned by the direction; empty for an unknown template.
  Rect Bounds() const;
};

/// A walking route: the walker's corridor is its footprint swept along the legs between consecutive cells.
struct Route {
  std::vector<int> cols;
  std::vector<int> rows;

  /// The rectangles the walker covers on its legs, widened by `margin` on every side. Legs are taken as straight
  /// lines between cells; a diagonal leg covers its whole bounding box.
  std::vector<Rect> Corridor(Footprint walker, int margin) const;
};

/// What the generator proves about a level: the objects, the walker's routes and the area vehicles stand in.
struct Board {
  /// The area inside the road.
  Rect bounds;
  std::vector<Piece> pieces;
  std::vector<Route> routes;
};

/// The area inside the road preset `setting`, where every object must stand and where the lanes end; none for a
/// preset the scene does not have. NOTE: the scene's roads run along these edges.
std::optional<Rect> RoadBounds(int setting);

/// Whether `piece` can be added to the board inside `area`: it stands inside the area and overlaps no object and no
/// walker's corridor. Lanes may cross a corridor: the walker is a hazard to be waited for.
bool CanPlace(const Board& board, const Rect& area, const Piece& piece);

/// One vehicle leaving the board: the index of its piece and the direction it drives off in.
struct Departure {
  int piece = 0;
  int direction = 0;
  bool operator==(const Departure&) const = default;
};

struct Solution {
  /// Departures in an order that clears the board, as far as it goes.
  std::vector<Departure> order;
  /// Vehicles that can never leave once everything else has gone.
  std::vector<int> stuck;
  /// How many waves of departures clearing takes: vehicles free at the start are wave 1, those freed by wave 1 are
  /// wave 2, and so on. The depth of the puzzle.
  int waves = 0;
  /// Departures whose path crosses a walker's way.
  int crossings = 0;
  /// The longest a player may wait for the walkers, summed over the departures.
  float waitSeconds = 0.0f;

  bool Solved() const { return stuck.empty(); }
};

/// The clearance kept around a walker's corridor.
inline constexpr int kWalkerMargin = 20;

/// Whether the vehicle `index` can drive off toward `direction`: no object other than vehicles already gone and
/// walkers stands anywhere in its path to the board's edge and beyond (the road itself never blocks).
bool CanDepart(const Board& board, const std::vector<bool>& gone, int index, int direction);

/// Clears the board one departure at a time. A departure across a walker's way counts only when some moment of
/// her round lets it through clear of her (she walks for ever, so such a moment always comes again). Leaving only
/// ever frees paths, so taking every vehicle that can leave as soon as it can never shuts a way out: the board is
/// solvable exactly when this clears it. Of the two ways out, the facing is preferred.
Solution Solve(const Board& board);

/// Seconds a steady player needs for the departures: each vehicle drives its lane to the board's edge at the lane
/// speed, then joins the road; a thinking pause comes before every move, and the longest wait for the walker
/// before every move across her way.
float EstimateSeconds(const Board& board, const Solution& solution);

/// Why the board is not a sound level: overlapping objects, objects outside the bounds, unknown templates or an
/// object standing in a walker's corridor; empty when it is sound.
std::vector<std::string> Problems(const Board& board);

}  // namespace tovan::levelgen
