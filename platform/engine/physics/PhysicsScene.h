// PhysicsScene: the colliders and bodies in play, the grid that finds the colliders near a query, and the physics
// phase of the frame (bodies, then trigger entries).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/engine/BlockStore.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Ref.h"
#include "platform/engine/physics/Bounds.h"
#include "platform/engine/physics/Geometry.h"
#include "platform/math/Vector3.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

class PhysicsScene {
 public:
  static PhysicsScene& Instance();

  static constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};

  void Add(Collider* collider);
  void Remove(Collider* collider);
  /// Places a listed collider anew after its shape changed.
  void Replace(Collider* collider);
  void Add(Rigidbody* body);
  void Remove(Rigidbody* body);
  std::span<Collider* const> colliders() const { return _colliders.items(); }
  /// The colliders whose world box may meet `area`, in instance-id order (the order of colliders()): a superset of
  /// those that do, from the grid cells `area` covers. An area too large for the grid gives every collider.
  std::span<Collider* const> Near(const Bounds& area);
  /// The colliders that a ray from `origin` along the unit `direction` may meet within `reach` (endless too): those
  /// near its stretch through the box that holds every collider placed so far, where any hit must lie.
  std::span<Collider* const> AlongRay(Vector3 origin, Vector3 direction, float reach);
  /// Every listed collider, each placed where it now is: for the queries that may reach anywhere.
  std::span<Collider* const> All();
  /// Whether `collider` takes part in queries (enabled on an active object).
  static bool InPlay(const Collider& collider);
  /// The world shape and box of a collider that Near or All handed over, as the grid placed it.
  static const geometry::Shape& PlacedShape(const Collider& collider);
  static const Bounds& PlacedBounds(const Collider& collider);

  /// The side of a grid cell in world units, across x and z (a board lies in that plane). Set it before colliders
  /// are added; boxes larger than a few cells are kept apart and met by every query.
  static constexpr float kCellSize = 1.0f;

  Vector3 gravity = kDefaultGravity;

  /// The physics phase: integrates the bodies, then tells triggers about the colliders that entered them.
  void Step();
  void Reset();

 private:
  struct Pair {
    std::int64_t trigger;
    std::int64_t other;
    Collider* triggerCollider;
    Collider* otherCollider;
  };

  void FindOverlappingPairs();
  /// Adds to `_current` the pairs `collider` makes with the colliders near it, from either side.
  void PairsOf(Collider* collider);
  void NoteChanged(Collider* collider);
  void Reserve();
  void DeliverEntries();
  static void EnsureHook();

  // The grid: colliders listed in every cell their box covers, by a hash of the cell; boxes spanning more than
  // kMaxCellsListed cells in the large list instead. Moved transforms are caught up before each query.
  static constexpr std::size_t kBuckets = 1024;
  static constexpr int kMaxCellsListed = 16;
  static constexpr int kMaxCellsQueried = 4096;
  struct CellRect {
    int x0, z0, x1, z1;
    long long Count() const { return static_cast<long long>(x1 - x0 + 1) * (z1 - z0 + 1); }
  };
  static bool CellsOf(const Bounds& box, CellRect& cells);
  static std::size_t Bucket(int x, int z);
  void Place(Collider* collider);
  void Unplace(Collider* collider);
  void CatchUpMoves();
  void ReplaceBelow(GameObject* object);

  // From the store: a bucket first reached by a moving collider takes no heap.
  std::array<std::vector<Collider*, StoreAllocator<Collider*>>, kBuckets> _buckets;
  std::vector<Collider*> _large;
  /// Holds every box placed since the scene began; never shrinks. Unbounded once a box was not finite.
  Bounds _extent;
  bool _anyPlaced = false;
  bool _unbounded = false;
  std::vector<Collider*> _near;
  std::uint64_t _stamp = 0;
  ComponentRegistry<Collider> _colliders;
  ComponentRegistry<Rigidbody> _bodies;
  /// Overlapping pairs, sorted by (trigger id, other id). A pair changes only when one of its colliders was placed,
  /// moved or left: a step finds again the pairs of those alone, so a still scene costs nothing here.
  std::vector<Pair> _pairs;
  std::vector<Pair> _current;
  std::vector<Pair> _dropped;
  /// Colliders placed since the last step, and the ids of those that left (their pairs go); a step or a reset ends
  /// the generation they were noted in.
  std::vector<Collider*> _changed;
  std::vector<Collider*> _working;
  std::vector<std::int64_t> _changedIds;
  std::uint64_t _generation = 1;
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> _entries;
};

}  // namespace engine::detail
