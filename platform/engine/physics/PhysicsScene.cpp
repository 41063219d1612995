// PhysicsScene: registration, body integration and trigger-entry detection, run from the frame's physics phase.
#include "platform/engine/physics/PhysicsScene.h"

#include "platform/engine/FrameHooks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine::detail {
namespace {

bool PairBefore(std::int64_t trigger, std::int64_t other, std::int64_t otherTrigger, std::int64_t otherOther) {
  return trigger != otherTrigger ? trigger < otherTrigger : other < otherOther;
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
  _colliders.Add(collider);
}
void PhysicsScene::Remove(Collider* collider) { _colliders.Remove(collider); }
void PhysicsScene::Add(Rigidbody* body) {
  EnsureHook();
  _bodies.Add(body);
}
void PhysicsScene::Remove(Rigidbody* body) { _bodies.Remove(body); }

void PhysicsScene::Reset() {
  gravity = kDefaultGravity;
  _pairs.clear();
  _current.clear();
  _entries.clear();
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
  _current.clear();
  auto items = _colliders.items();
  bool anyTrigger = false;
  for (Collider* collider : items) anyTrigger = anyTrigger || collider->isTrigger;
  if (anyTrigger) {
    _shapes.clear();
    _bounds.clear();
    for (Collider* collider : items) {
      _shapes.push_back(collider->WorldShape());
      _bounds.push_back(geometry::BoundsOf(_shapes.back()));
    }
    for (std::size_t t = 0; t < items.size(); ++t) {
      Collider* trigger = items[t];
      if (!trigger->isTrigger) continue;
      Rigidbody* triggerBody = trigger->attachedRigidbody();
      for (std::size_t o = 0; o < items.size(); ++o) {
        Collider* other = items[o];
        // Two triggers make one pair, met from the earlier one; a body's own colliders never trigger each other.
        if (o == t || (other->isTrigger && o < t) || other->gameObject() == trigger->gameObject()) continue;
        if (!_bounds[t].Intersects(_bounds[o]) || !geometry::Overlaps(_shapes[t], _shapes[o])) continue;
        Rigidbody* otherBody = other->attachedRigidbody();
        if (triggerBody && triggerBody == otherBody) continue;
        _current.push_back({trigger->GetInstanceID(), other->GetInstanceID(), trigger, other});
      }
    }
  }
  // Both lists are sorted: the walk above visits triggers, then others, in instance-id order.
  _entries.clear();
  std::size_t old = 0;
  for (const Pair& pair : _current) {
    while (old < _pairs.size() && PairBefore(_pairs[old].trigger, _pairs[old].other, pair.trigger, pair.other)) ++old;
    bool known = old < _pairs.size() && _pairs[old].trigger == pair.trigger && _pairs[old].other == pair.other;
    if (!known) _entries.emplace_back(pair.triggerCollider, pair.otherCollider);
  }
  _pairs.swap(_current);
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
