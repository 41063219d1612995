// PhysicsScene: registration, body integration and trigger-entry detection, run from the frame's physics phase.
#include "platform/engine/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/core/Type.h"
#include "platform/engine/FrameHooks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine::detail {
namespace {

template <class Pair>
bool PairBefore(const Pair& a, const Pair& b) {
  return a.trigger != b.trigger ? a.trigger < b.trigger : a.other < b.other;
}

template <class Pair>
bool SamePair(const Pair& a, const Pair& b) {
  return a.trigger == b.trigger && a.other == b.other;
}

}  // namespace

PhysicsScene& PhysicsScene::Instance() {
  static PhysicsScene scene;
  static StaticReset reset([] { Instance().Reset(); });
  return scene;
}

void PhysicsScene::EnsureHook() {
  // Registered once, the first time anything physical appears; it stays for the process like every frame hook.
  static const std::uint64_t hook = FrameHooks::Add(FramePhase::Physics, [] { Instance().Step(); });
  (void)hook;
}

void PhysicsScene::Add(Collider* collider) {
  EnsureHook();
  if (collider->_grid.listed) return;
  _colliders.Add(collider);
  collider->gameObject()->AddCollidersBelow(1);
  Reserve();
  Place(collider);
}

void PhysicsScene::Reserve() {
  // What a step lists is bounded by the colliders in play: room for all of them is made as they come, at a level's
  // build, so that a steady frame whose movers meet more of them than any frame before takes no heap.
  const std::size_t count = _colliders.items().size();
  if (_near.capacity() >= count) return;
  for (auto* list : {&_near, &_changed, &_working}) list->reserve(2 * count);
  _changedIds.reserve(4 * count);
}

void PhysicsScene::Remove(Collider* collider) {
  if (!collider->_grid.listed) return;
  Unplace(collider);
  collider->_grid.listed = false;
  if (collider->_grid.changedIn == _generation) std::erase(_changed, collider);
  _changedIds.push_back(collider->GetInstanceID());
  collider->gameObject()->AddCollidersBelow(-1);
  _colliders.Remove(collider);
}

void PhysicsScene::Replace(Collider* collider) {
  if (!collider->_grid.listed) return;
  Unplace(collider);
  Place(collider);
}

bool PhysicsScene::CellsOf(const Bounds& box, CellRect& cells) {
  const Vector3 lo = box.min(), hi = box.max();
  const float limit = 1e9f;
  const float x0 = std::floor(lo.x / kCellSize), z0 = std::floor(lo.z / kCellSize);
  const float x1 = std::floor(hi.x / kCellSize), z1 = std::floor(hi.z / kCellSize);
  // NaN fails every comparison and so counts as too large, like an endless ray.
  if (!(x0 >= -limit && z0 >= -limit && x1 <= limit && z1 <= limit)) return false;
  cells = {static_cast<int>(x0), static_cast<int>(z0), static_cast<int>(x1), static_cast<int>(z1)};
  return true;
}

std::size_t PhysicsScene::Bucket(int x, int z) {
  const auto hash = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(z) * 19349663u;
  return hash & (kBuckets - 1);
}

void PhysicsScene::NoteChanged(Collider* collider) {
  if (collider->_grid.changedIn == _generation) return;
  collider->_grid.changedIn = _generation;
  _changed.push_back(collider);
}

void PhysicsScene::Place(Collider* collider) {
  NoteChanged(collider);
  Collider::GridPlace& place = collider->_grid;
  place.listed = true;
  place.shape = collider->WorldShape();
  place.bounds = geometry::BoundsOf(place.shape);
  CellRect cells{};
  const bool finite = CellsOf(place.bounds, cells);
  _unbounded = _unbounded || !finite;
  if (_anyPlaced) {
    _extent.Encapsulate(place.bounds);
  } else {
    _extent = place.bounds;
    _anyPlaced = true;
  }
  place.large = !finite || cells.Count() > kMaxCellsListed;
  if (place.large) {
    _large.push_back(collider);
    return;
  }
  place.x0 = cells.x0, place.z0 = cells.z0, place.x1 = cells.x1, place.z1 = cells.z1;
  for (int x = cells.x0; x <= cells.x1; ++x) {
    for (int z = cells.z0; z <= cells.z1; ++z) {
      auto& bucket = _buckets[Bucket(x, z)];
      // Cells that share a bucket list a collider once.
      if (std::find(bucket.begin(), bucket.end(), collider) == bucket.end()) bucket.push_back(collider);
    }
  }
}

void PhysicsScene::Unplace(Collider* collider) {
  const Collider::GridPlace& place = collider->_grid;
  if (place.large) {
    std::erase(_large, collider);
    return;
  }
  for (int x = place.x0; x <= place.x1; ++x) {
    for (int z = place.z0; z <= place.z1; ++z) std::erase(_buckets[Bucket(x, z)], collider);
  }
}

void PhysicsScene::ReplaceBelow(GameObject* object) {
  if (object->collidersBelow() == 0) return;
  // The declared type chain, not dynamic_cast: this runs for every moved object of every frame.
  const Type& colliderType = Type::Of<Collider>();
  for (const auto& component : object->components()) {
    if (colliderType.IsAssignableFrom(component->GetType())) Replace(static_cast<Collider*>(component.get()));
  }
  for (const auto& child : object->children()) ReplaceBelow(child.get());
}

void PhysicsScene::CatchUpMoves() {
  std::vector<Transform*>& moved = Transform::MovedSinceLastQuery();
  // Placing may read transforms but never moves one, so the list does not grow while it is walked.
  for (Transform* transform : moved) {
    transform->_moved = false;
    ReplaceBelow(transform->gameObject());
  }
  moved.clear();
}

std::span<Collider* const> PhysicsScene::AlongRay(Vector3 origin, Vector3 direction, float reach) {
  CatchUpMoves();
  // A ray without a direction hits nothing.
  if (!_anyPlaced || direction.sqrMagnitude() == 0.0f) return {};
  if (_unbounded) return All();
  // Slabs: the stretch of the ray inside the extent, widened a little so that rounding never cuts a hit off.
  const Vector3 lo = _extent.min() - Vector3::one() * 1e-3f, hi = _extent.max() + Vector3::one() * 1e-3f;
  float enter = 0.0f, exit = reach;
  for (int axis = 0; axis < 3; ++axis) {
    const float from = origin[axis], along = direction[axis];
    if (along == 0.0f) {
      if (from < lo[axis] || from > hi[axis]) return {};
      continue;
    }
    float in = (lo[axis] - from) / along, out = (hi[axis] - from) / along;
    if (in > out) std::swap(in, out);
    enter = std::max(enter, in);
    exit = std::min(exit, out);
  }
  // NaN fails the comparison too: such a ray meets nothing.
  if (!(enter <= exit)) return {};
  Bounds stretch(origin + direction * enter, Vector3::zero());
  stretch.Encapsulate(origin + direction * exit);
  stretch.extents += Vector3::one() * 1e-3f;
  return Near(stretch);
}

std::span<Collider* const> PhysicsScene::All() {
  CatchUpMoves();
  return _colliders.items();
}

bool PhysicsScene::InPlay(const Collider& collider) { return collider._grid.listed; }
const geometry::Shape& PhysicsScene::PlacedShape(const Collider& collider) { return collider._grid.shape; }
const Bounds& PhysicsScene::PlacedBounds(const Collider& collider) { return collider._grid.bounds; }

std::span<Collider* const> PhysicsScene::Near(const Bounds& area) {
  CellRect cells{};
  if (!CellsOf(area, cells) || cells.Count() > kMaxCellsQueried) return All();
  CatchUpMoves();
  _near.clear();
  ++_stamp;
  auto take = [&](Collider* collider) {
    if (collider->_grid.stamp == _stamp) return;
    collider->_grid.stamp = _stamp;
    if (collider->_grid.bounds.Intersects(area)) _near.push_back(collider);
  };
  for (Collider* collider : _large) take(collider);
  for (int x = cells.x0; x <= cells.x1; ++x) {
    for (int z = cells.z0; z <= cells.z1; ++z) {
      for (Collider* collider : _buckets[Bucket(x, z)]) take(collider);
    }
  }
  std::sort(_near.begin(), _near.end(),
            [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  return _near;
}
void PhysicsScene::Add(Rigidbody* body) {
  EnsureHook();
  // Kinematic bodies are moved by their transforms alone: the step has nothing to do for them.
  if (!body->isKinematic()) _bodies.Add(body);
}
void PhysicsScene::Remove(Rigidbody* body) { _bodies.Remove(body); }

void PhysicsScene::Reset() {
  gravity = kDefaultGravity;
  _pairs.clear();
  _current.clear();
  _dropped.clear();
  _entries.clear();
  // The colliders noted may be gone by now: the generation ends without touching them.
  ++_generation;
  _changed.clear();
  _changedIds.clear();
}

void PhysicsScene::Step() {
  float dt = Time::deltaTime();
  if (dt > 0.0f) {
    for (Rigidbody* body : _bodies.items()) body->Integrate(dt, gravity);
  }
  FindOverlappingPairs();
  DeliverEntries();
}

void PhysicsScene::FindOverlappingPairs() {
  _entries.clear();
  CatchUpMoves();
  if (_changed.empty() && _changedIds.empty()) return;
  _working.swap(_changed);
  _changed.clear();
  ++_generation;
  for (Collider* collider : _working) _changedIds.push_back(collider->GetInstanceID());
  std::sort(_changedIds.begin(), _changedIds.end());
  const auto changed = [this](std::int64_t id) {
    return std::binary_search(_changedIds.begin(), _changedIds.end(), id);
  };
  // The pairs of changed colliders are dropped and found again; one found anew that was not dropped is an entry.
  _dropped.clear();
  std::erase_if(_pairs, [&](const Pair& pair) {
    if (!changed(pair.trigger) && !changed(pair.other)) return false;
    _dropped.push_back(pair);
    return true;
  });
  _current.clear();
  for (Collider* collider : _working) PairsOf(collider);
  _working.clear();
  _changedIds.clear();
  std::sort(_current.begin(), _current.end(), PairBefore<Pair>);
  // Two changed colliders find their pair from both ends.
  _current.erase(std::unique(_current.begin(), _current.end(), SamePair<Pair>), _current.end());
  for (const Pair& pair : _current) {
    if (!std::binary_search(_dropped.begin(), _dropped.end(), pair, PairBefore<Pair>)) {
      _entries.emplace_back(pair.triggerCollider, pair.otherCollider);
    }
  }
  // Merged through a kept buffer: std::inplace_merge would take a temporary one from the heap.
  _dropped.clear();
  std::merge(_pairs.begin(), _pairs.end(), _current.begin(), _current.end(), std::back_inserter(_dropped),
             PairBefore<Pair>);
  _pairs.swap(_dropped);
}

void PhysicsScene::PairsOf(Collider* collider) {
  const geometry::Shape& shape = PlacedShape(*collider);
  const std::int64_t id = collider->GetInstanceID();
  Rigidbody* body = collider->attachedRigidbody();
  for (Collider* other : Near(PlacedBounds(*collider))) {
    // A body's own colliders never trigger each other; two triggers make one pair, held by the earlier one.
    if (other == collider || other->gameObject() == collider->gameObject()) continue;
    const std::int64_t otherId = other->GetInstanceID();
    const bool asTrigger = collider->isTrigger && (!other->isTrigger || otherId > id);
    const bool asOther = other->isTrigger && (!collider->isTrigger || id > otherId);
    if (!asTrigger && !asOther) continue;
    if (!geometry::Overlaps(shape, PlacedShape(*other))) continue;
    if (body && body == other->attachedRigidbody()) continue;
    if (asTrigger) _current.push_back({id, otherId, collider, other});
    if (asOther) _current.push_back({otherId, id, other, collider});
  }
}

void PhysicsScene::DeliverEntries() {
  // Listeners may destroy or switch off colliders: every call checks both ends again.
  auto entries = std::move(_entries);
  _entries.clear();
  auto inPlay = [](const Ref<Collider>& c) { return c && c->isActiveAndEnabled(); };
  for (auto& [trigger, other] : entries) {
    if (inPlay(trigger) && inPlay(other)) trigger->NotifyTriggerEnter(*other);
    if (inPlay(trigger) && inPlay(other)) other->NotifyTriggerEnter(*trigger);
  }
}

}  // namespace engine::detail
