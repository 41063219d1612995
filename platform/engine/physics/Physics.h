// Physics: the scene queries: ray casts, box casts and overlaps against the colliders in play, filtered by layer.
#pragma once

#include <span>
#include <vector>

#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Ray.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/math/Quaternion.h"

namespace engine {

/// Every query runs at once, in the call, against the colliders that are enabled on active objects and whose
/// object's layer is in the mask; triggers are seen like any collider. Colliders are visited in creation order, so
/// the buffer forms fill their buffers in an order that is the same on every run but not sorted by distance. The
/// buffer forms never allocate: they write at most the buffer's size and empty the slots after the last hit.
class Physics {
 public:
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  /// Every layer but "Ignore Raycast": the default of the ray and box casts.
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = ~0;

  /// World units per second squared; (0, -9.81, 0) until changed.
  static Vector3 gravity();
  static void SetGravity(Vector3 gravity);

  /// True when the ray hits anything within `maxDistance`. A ray starting inside a collider does not hit it.
  static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
  /// The nearest hit (of equally near ones, the first collider in creation order).
  static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                            int layerMask = DefaultRaycastLayers);
  /// Returns the number of hits written to `results`.
  static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Mathf::Infinity,
                             int layerMask = DefaultRaycastLayers);

  /// Sweeps a box (half size `halfExtents`, turned by `orientation`) from `center` along `direction` up to
  /// `maxDistance`. Colliders it overlaps at the start, the caster's own included, are hits at distance 0; a zero
  /// direction or distance finds just those. The nearest hit, as for Raycast.
  static bool BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hitInfo,
                      Quaternion orientation = Quaternion::identity(), float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit> BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                            Quaternion orientation = Quaternion::identity(),
                                            float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
  /// Whether BoxCastNonAlloc with these arguments would report `collider`: the same exact test, asked of one collider,
  /// for a caller that keeps its own index of what lies where.
  static bool BoxCastMeets(const Collider& collider, Vector3 center, Vector3 halfExtents, Vector3 direction,
                           Quaternion orientation, float maxDistance, int layerMask);
  /// The world box the queries know `collider` by, caught up with every move since the last query (a caller's own
  /// index follows the board from it without a transform walk); false when the collider is not in play.
  static bool PlacedBounds(const Collider& collider, Bounds& bounds);
  static int BoxCastNonAlloc(Vector3 center, Vector3 halfExtents, Vector3 direction, std::span<RaycastHit> results,
                             Quaternion orientation = Quaternion::identity(), float maxDistance = Mathf::Infinity,
                             int layerMask = DefaultRaycastLayers);

  /// The colliders whose shapes overlap the turned box (separating axes). Shapes that only touch do not overlap.
  static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                           Quaternion orientation = Quaternion::identity(), int layerMask = AllLayers);
  static int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                Quaternion orientation = Quaternion::identity(), int layerMask = AllLayers);
  static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = AllLayers);
  static int OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results,
                                   int layerMask = AllLayers);
};

}  // namespace engine
