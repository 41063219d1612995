// Physics: one walk per query kind over the colliders in play, feeding a sink that keeps the nearest, fills a
// buffer or collects everything.
#include "platform/engine/physics/Physics.h"

#include <algorithm>
#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/engine/physics/PhysicsScene.h"

namespace engine {
namespace {

using geometry::ContactHit;
using geometry::Shape;

// Reads the layer from the object on every call. The grid stores none, so a layer change needs no
// new placing.
bool Sees(const Collider& collider, int layerMask) {
  return LayerMask::Contains(layerMask, collider.gameObject()->layer());
}

RaycastHit ToHit(Collider& collider, const ContactHit& contact) {
  return RaycastHit{&collider, contact.point, contact.normal, contact.distance};
}

/// A box a little larger than `box`: the grid is asked for a superset, and the exact tests decide.
Bounds Widened(Bounds box) {
  // The margin keeps rounding from losing a collider at the edge of the area before an exact test
  // has seen it.
  box.extents += Vector3(1e-3f, 1e-3f, 1e-3f);
  return box;
}

/// Offers every hit of a ray to `sink` until it returns false.
template <class Sink>
void WalkRay(const Ray& ray, float maxDistance, int layerMask, Sink&& sink) {
  detail::PhysicsScene& scene = detail::PhysicsScene::Instance();
  // AlongRay first catches up moved transforms, which is what makes the placed shapes read below
  // current. The span views lists the scene owns and reuses, so a sink must not start another
  // query.
  for (Collider* collider : scene.AlongRay(ray.origin, ray.direction, Mathf::Max(maxDistance, 0.0f))) {
    if (!Sees(*collider, layerMask)) continue;
    if (auto contact = geometry::CastRay(ray, maxDistance, detail::PhysicsScene::PlacedShape(*collider))) {
      if (!sink(ToHit(*collider, *contact))) return;
    }
  }
}

geometry::OrientedBox MakeBox(Vector3 center, Vector3 halfExtents, Quaternion orientation) {
  // The axes must come out orthonormal for the shape tests, so a quaternion that is not of unit
  // length is normalized first.
  Quaternion turn = orientation.normalized();
  geometry::OrientedBox box;
  box.center = center;
  box.axes[0] = turn * Vector3::right();
  box.axes[1] = turn * Vector3::up();
  box.axes[2] = turn * Vector3::forward();
  // Half sizes count by magnitude: (-1, 2, 3) gives the same box as (1, 2, 3).
  box.halfExtents = Vector3(Mathf::Abs(halfExtents.x), Mathf::Abs(halfExtents.y), Mathf::Abs(halfExtents.z));
  return box;
}

/// A box swept along a unit direction, with the box around the whole sweep that rules most colliders out.
struct Sweep {
  geometry::OrientedBox box;
  Vector3 unit;
  // The distance to sweep, never below 0, and 0 when there is no direction.
  float reach;
  /// An endless sweep has no such box.
  bool finite;
  // Covers the box from start to end when `finite`. Otherwise it holds the start box alone and
  // must not be used to rule colliders out.
  Bounds swept;
};

Sweep MakeSweep(const geometry::OrientedBox& box, Vector3 direction, float maxDistance) {
  Sweep sweep{box, direction.normalized(), 0.0f, true, geometry::BoundsOf(box)};
  // Without a direction the reach drops to 0 even when `maxDistance` is infinite, so the sweep
  // stays finite and finds just the overlaps at the start.
  sweep.reach = sweep.unit.sqrMagnitude() > 0.0f ? Mathf::Max(maxDistance, 0.0f) : 0.0f;
  sweep.finite = sweep.reach < Mathf::Infinity;
  // An infinite reach must not get in here: multiplied by a zero component of the direction it
  // would give NaN.
  if (sweep.finite) {
    Bounds end = sweep.swept;
    end.center += sweep.unit * sweep.reach;
    // A box spanning x -1 to 1, swept 5 along +x, ends at 4 to 6, so the joined box spans -1 to 6.
    sweep.swept.Encapsulate(end);
  }
  return sweep;
}

/// The exact test of one collider in play against a sweep.
std::optional<ContactHit> Meets(const Sweep& sweep, const Collider& collider, int layerMask) {
  // The cheap tests come first, layer and then box, so the exact sweep runs just for colliders
  // that may really be met. The placed data must already be caught up by the caller.
  if (!Sees(collider, layerMask)) return std::nullopt;
  if (sweep.finite && !sweep.swept.Intersects(detail::PhysicsScene::PlacedBounds(collider))) return std::nullopt;
  return geometry::SweepBox(sweep.box, sweep.unit, sweep.reach, detail::PhysicsScene::PlacedShape(collider));
}

/// Offers every hit of a swept box to `sink` until it returns false.
template <class Sink>
void WalkBoxCast(const geometry::OrientedBox& box, Vector3 direction, float maxDistance, int layerMask, Sink&& sink) {
  const Sweep sweep = MakeSweep(box, direction, maxDistance);
  detail::PhysicsScene& scene = detail::PhysicsScene::Instance();
  // An endless sweep has no area to ask the grid for, so it walks every listed collider. Both
  // calls catch up moved transforms before Meets reads the placed shapes.
  for (Collider* collider : sweep.finite ? scene.Near(Widened(sweep.swept)) : scene.All()) {
    if (auto contact = Meets(sweep, *collider, layerMask)) {
      if (!sink(ToHit(*collider, *contact))) return;
    }
  }
}

/// Offers every collider overlapping `query` to `sink` until it returns false.
template <class Sink>
void WalkOverlaps(const Shape& query, int layerMask, Sink&& sink) {
  Bounds around = geometry::BoundsOf(query);
  for (Collider* collider : detail::PhysicsScene::Instance().Near(Widened(around))) {
    if (!Sees(*collider, layerMask)) continue;
    // Near may return more than the area holds, even every collider when the area is too large for
    // the grid. The unwidened boxes are compared first to spare the costlier shape test.
    if (!around.Intersects(detail::PhysicsScene::PlacedBounds(*collider)) ||
        !geometry::Overlaps(query, detail::PhysicsScene::PlacedShape(*collider)))
      continue;
    if (!sink(collider)) return;
  }
}

/// Runs `walk` with a sink that writes into `results` and stops when it is full; empties the slots after the last.
template <class T, class Walk>
int Fill(std::span<T> results, Walk&& walk) {
  std::size_t count = 0;
  // The sink writes before it checks for room, so an empty buffer must never reach it.
  if (!results.empty()) {
    walk([&](const T& item) {
      results[count++] = item;
      // Stops the walk as the last slot is filled. With 2 slots and 3 hits the first two visited
      // are kept, not the nearest, and a return equal to the buffer size may mean that more exist.
      return count < results.size();
    });
  }
  // Clears what an earlier call left behind: 1 hit in a buffer of 4 resets slots 1 to 3.
  std::fill(results.begin() + static_cast<std::ptrdiff_t>(count), results.end(), T{});
  return static_cast<int>(count);
}

template <class T, class Walk>
std::vector<T> Collect(Walk&& walk) {
  std::vector<T> found;
  walk([&](const T& item) {
    found.push_back(item);
    return true;
  });
  return found;
}

// Has to see every hit, because the walk is not ordered by distance. `hitInfo` is left untouched
// when nothing is hit.
template <class Walk>
bool Nearest(RaycastHit& hitInfo, Walk&& walk) {
  std::optional<RaycastHit> best;
  walk([&](const RaycastHit& hit) {
    // The strict comparison keeps the earlier of equal hits: distances 4, 2, 2 give the second
    // one.
    if (!best || hit.distance < best->distance) best = hit;
    return true;
  });
  if (best) hitInfo = *best;
  return best.has_value();
}

}  // namespace

Vector3 Physics::gravity() { return detail::PhysicsScene::Instance().gravity; }
// Step hands this value to the bodies as it integrates them, so a change counts from the next
// step. A scene reset restores the default.
void Physics::SetGravity(Vector3 gravity) { detail::PhysicsScene::Instance().gravity = gravity; }

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  bool any = false;
  WalkRay(ray, maxDistance, layerMask, [&](const RaycastHit&) {
    any = true;
    // One hit settles the answer, so the walk ends here.
    return false;
  });
  return any;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask) {
  return Nearest(hitInfo, [&](auto&& sink) { WalkRay(ray, maxDistance, layerMask, sink); });
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  return Collect<RaycastHit>([&](auto&& sink) { WalkRay(ray, maxDistance, layerMask, sink); });
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask) {
  return Fill(results, [&](auto&& sink) { WalkRay(ray, maxDistance, layerMask, sink); });
}

bool Physics::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hitInfo,
                      Quaternion orientation, float maxDistance, int layerMask) {
  auto box = MakeBox(center, halfExtents, orientation);
  return Nearest(hitInfo, [&](auto&& sink) { WalkBoxCast(box, direction, maxDistance, layerMask, sink); });
}

std::vector<RaycastHit> Physics::BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                            Quaternion orientation, float maxDistance, int layerMask) {
  auto box = MakeBox(center, halfExtents, orientation);
  return Collect<RaycastHit>([&](auto&& sink) { WalkBoxCast(box, direction, maxDistance, layerMask, sink); });
}

bool Physics::BoxCastMeets(const Collider& collider, Vector3 center, Vector3 halfExtents, Vector3 direction,
                           Quaternion orientation, float maxDistance, int layerMask) {
  detail::PhysicsScene& scene = detail::PhysicsScene::Instance();
  scene.All();  // places the colliders that moved since the last query
  // A collider out of play keeps the shape from its last placing, which must not be tested.
  if (!scene.InPlay(collider)) return false;
  // Ends in the same Meets as the box cast walk, which keeps the two answers in agreement. The
  // sweep is built anew on each call.
  return Meets(MakeSweep(MakeBox(center, halfExtents, orientation), direction, maxDistance), collider, layerMask)
      .has_value();
}

bool Physics::PlacedBounds(const Collider& collider, Bounds& bounds) {
  detail::PhysicsScene& scene = detail::PhysicsScene::Instance();
  scene.All();  // places the colliders that moved since the last query
  if (!scene.InPlay(collider)) return false;
  // Written just for a collider in play; on false the caller's `bounds` keeps its old value.
  bounds = scene.PlacedBounds(collider);
  return true;
}

int Physics::BoxCastNonAlloc(Vector3 center, Vector3 halfExtents, Vector3 direction, std::span<RaycastHit> results,
                             Quaternion orientation, float maxDistance, int layerMask) {
  auto box = MakeBox(center, halfExtents, orientation);
  return Fill(results, [&](auto&& sink) { WalkBoxCast(box, direction, maxDistance, layerMask, sink); });
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask) {
  Shape query = MakeBox(center, halfExtents, orientation);
  return Collect<Collider*>([&](auto&& sink) { WalkOverlaps(query, layerMask, sink); });
}

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                Quaternion orientation, int layerMask) {
  Shape query = MakeBox(center, halfExtents, orientation);
  // The items are pointers here, so the slots after the last collider become null.
  return Fill(results, [&](auto&& sink) { WalkOverlaps(query, layerMask, sink); });
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask) {
  // A negative radius counts by its size, so -2 searches the same sphere as 2.
  Shape query = geometry::Sphere{position, Mathf::Abs(radius)};
  return Collect<Collider*>([&](auto&& sink) { WalkOverlaps(query, layerMask, sink); });
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results, int layerMask) {
  Shape query = geometry::Sphere{position, Mathf::Abs(radius)};
  return Fill(results, [&](auto&& sink) { WalkOverlaps(query, layerMask, sink); });
}

}  // namespace engine
