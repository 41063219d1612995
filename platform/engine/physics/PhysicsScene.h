// PhysicsScene: the colliders and bodies in play and the physics phase of the frame (bodies, then trigger entries).
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Ref.h"
#include "platform/engine/physics/Geometry.h"
#include "platform/math/Vector3.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

class PhysicsScene {
 public:
  static PhysicsScene& Instance();

  static constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};

  void Add(Collider* collider);
  void Remove(Collider* collider);
  void Add(Rigidbody* body);
  void Remove(Rigidbody* body);
  std::span<Collider* const> colliders() const { return _colliders.items(); }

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
  void DeliverEntries();
  static void EnsureHook();

  ComponentRegistry<Collider> _colliders;
  ComponentRegistry<Rigidbody> _bodies;
  std::vector<geometry::Shape> _shapes;
  std::vector<Bounds> _bounds;
  /// Overlapping pairs of the last step and of this one, sorted by (trigger id, other id).
  std::vector<Pair> _pairs;
  std::vector<Pair> _current;
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> _entries;
};

}  // namespace engine::detail
