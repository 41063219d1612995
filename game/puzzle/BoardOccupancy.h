// BoardOccupancy: which board objects stand in which cells of the board, for the way-out search: a vehicle's lane is
// walked outward from the vehicle and the answer comes at the first object met, instead of a cast over the whole
// board meeting every collider in the lane.
#pragma once

#include <cstdint>
#include <vector>

#include "common/grid/PointDirection.h"
#include "platform/math/Vector3.h"

namespace engine {
struct Bounds;
class Collider;
}  // namespace engine

namespace Mobrix {

class BoardSetup;
class ObjectView;
class VehicleView;

class BoardOccupancy {
 public:
  /// Lists the colliders of every rented board object in the cells they cover where they stand now (parked,
  /// walking or leaving): one pass over the board and its transforms, buffers kept.
  void Take(const BoardSetup& board);
  /// Brings the occupancy as last taken up to the board as it is now: objects that left are dropped and those that
  /// moved placed anew from the physics' own boxes, so a search on a board that lost a few vehicles costs no take. A
  /// board that gained an object, or whose objects switched colliders on or off, is taken afresh.
  void Update(const BoardSetup& board);
  /// The answer of `vehicle.CheckDepartable(toward)` on the board as last taken or updated.
  bool Departable(VehicleView& vehicle, tovan::PointDirection toward);

  /// Cells of one world unit: about a vehicle's width. A board too wide for kMaxCells gets larger ones.
  static constexpr float kCellSize = 1.0f;
  static constexpr int kMaxCells = 1 << 16;
  /// How much every box is widened before the cast's own test, against rounding.
  static constexpr float kMargin = 1e-3f;

 private:
  struct Entry {
    /// Null once its object has left the board, or when it has no collider of its own.
    engine::Collider* collider;
    const ObjectView* view;
    /// Its world box across the board, for a quick test before the cast's own.
    float minX, minZ, maxX, maxZ;
    int x0, z0, x1, z1;
    /// The object's id and its colliders in play when taken: a pooled object keeps its components, so the same
    /// object with as many colliders has these same ones.
    std::int64_t viewId;
    int below;
  };
  /// The id of an entry whose object has left: no object has it.
  static constexpr std::int64_t kGone = 0;
  struct CellRange {
    int x0, z0, x1, z1;
  };
  struct Area {
    float minX, minZ, maxX, maxZ;
  };
  void Add(const ObjectView& view);
  /// An entry of `view` (its colliders in play at or below it: `below`) for `collider`, or for none when the view has
  /// none of its own.
  void Add(engine::Collider* collider, const ObjectView& view, int below);
  /// Sets the entry's box from a collider's world box, widened; its cells follow at the next index.
  static void Place(Entry& entry, const engine::Bounds& bounds);
  void Index();
  /// Walks the board's objects beside the entries (still in rent order) and drops the entries of those gone; false
  /// when an object is new or its colliders changed.
  bool DropLeft(const BoardSetup& board);
  /// Places the live entries anew where the physics has them now; whether one of them moved.
  bool FollowMoves();
  int CellX(float x) const;
  int CellZ(float z) const;
  /// The way-out cast of the current query.
  struct Cast {
    engine::Vector3 center, half, along;
    int layers;
  };
  bool Meets(const engine::Collider& collider) const;
  /// Whether a collider listed in cells `range`, other than the vehicle's own, meets the current cast.
  bool Blocked(const VehicleView& vehicle, const CellRange& range);

  std::vector<Entry> _entries;
  /// The entries of cell (x, z) are _items[_starts[i]] to _items[_starts[i + 1]], i = z * _columns + x.
  std::vector<std::uint32_t> _starts;
  std::vector<std::uint32_t> _items;
  /// When each entry was last tested, by query: an entry in several cells of a lane is tested once.
  std::vector<std::uint32_t> _tested;
  std::uint32_t _query = 0;
  Cast _cast{};
  /// The box the current query's cast sweeps, widened.
  Area _swept{};
  float _cell = kCellSize;
  float _originX = 0.0f, _originZ = 0.0f;
  int _columns = 0, _rows = 0;
};

}  // namespace Mobrix
