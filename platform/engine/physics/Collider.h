// Collider: the base of the shapes the physics queries see, with the trigger flag and trigger-entry listeners.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/physics/Bounds.h"
#include "platform/engine/physics/Geometry.h"
#include "platform/engine/physics/Ray.h"
#include "platform/engine/physics/RaycastHit.h"

namespace engine {

class Rigidbody;
namespace detail {
class PhysicsScene;
}

/// Only colliders that are enabled on an object active in the hierarchy take part in queries and trigger events.
class Collider : public Behaviour {
 public:
  TOVAN_TYPE(Collider, Behaviour)

  /// A trigger reports the colliders that enter it (AddTriggerEnterListener); queries still see it.
  bool isTrigger = false;

  ~Collider() override;

  /// The shape's centre in the object's local space.
  Vector3 center() const { return _center; }
  void SetCenter(Vector3 center);

  /// This collider's shape in world space, after its object's placement and scale.
  virtual geometry::Shape WorldShape() const = 0;
  /// The world-space box around the shape.
  Bounds bounds() const;
  /// The point of the shape nearest `point`; `point` itself when inside.
  Vector3 ClosestPoint(Vector3 point) const;
  /// Casts against this collider alone, whatever its layer; false when it is disabled or its object inactive.
  bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;
  /// The rigid body that moves this collider: on its own object or the nearest parent's, or nullptr.
  Rigidbody* attachedRigidbody() const;

  /// Calls `listener` with the other collider at the first physics step in which the two overlap, where at least
  /// one of them is a trigger. Returns an id for RemoveTriggerEnterListener.
  std::uint64_t AddTriggerEnterListener(std::function<void(Collider& other)> listener);
  void RemoveTriggerEnterListener(std::uint64_t id);
  /// Tells the listeners, in the order added; a listener may remove itself or others.
  void NotifyTriggerEnter(Collider& other);

 protected:
  /// Shape settings of a kind call this after a change, so the queries find the shape where it now reaches.
  void ShapeChanged();

  void OnEnable() final;
  void OnDisable() final;

  /// The object's world placement with this collider's `center` applied: the shape's frame.
  struct Frame {
    Vector3 center;
    Vector3 axes[3];
    Vector3 scale;
  };
  Frame WorldFrame(Vector3 center) const;

 private:
  friend class detail::PhysicsScene;

  /// Where the physics scene's grid keeps this collider: the world shape and box when it was last placed (the grid
  /// places a collider again before a query once it moved, so a query reads them instead of building them) and its
  /// cells.
  struct GridPlace {
    geometry::Shape shape;
    Bounds bounds;
    int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    bool listed = false;
    bool large = false;
    /// The physics scene's generation in which it was last placed, moved or reshaped: the step that ends it finds
    /// its trigger pairs again.
    std::uint64_t changedIn = 0;
    std::uint64_t stamp = 0;
  };
  GridPlace _grid;
  Vector3 _center;

  struct Listener {
    std::uint64_t id;
    std::function<void(Collider&)> call;
  };
  std::vector<Listener> _listeners;
  std::uint64_t _nextListenerId = 1;
};

}  // namespace engine
