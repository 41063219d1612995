// Collider: registration with the physics scene, the world frame of a shape, and trigger listeners.
#include "platform/engine/physics/Collider.h"

#include <algorithm>

#include "platform/core/Guard.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/PhysicsScene.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() { detail::PhysicsScene::Instance().Remove(this); }

void Collider::OnEnable() { detail::PhysicsScene::Instance().Add(this); }
void Collider::OnDisable() { detail::PhysicsScene::Instance().Remove(this); }

void Collider::SetCenter(Vector3 center) {
  _center = center;
  ShapeChanged();
}

void Collider::ShapeChanged() { detail::PhysicsScene::Instance().Replace(this); }

Bounds Collider::bounds() const { return geometry::BoundsOf(WorldShape()); }

Vector3 Collider::ClosestPoint(Vector3 point) const { return geometry::ClosestPoint(WorldShape(), point); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
  if (!isActiveAndEnabled()) return false;
  auto contact = geometry::CastRay(ray, maxDistance, WorldShape());
  if (!contact) return false;
  hitInfo = RaycastHit{const_cast<Collider*>(this), contact->point, contact->normal, contact->distance};
  return true;
}

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

Collider::Frame Collider::WorldFrame(Vector3 center) const {
  // From the world rotation and scale rather than the full matrix: a query builds every collider's shape, and this
  // costs a fraction of a matrix chain. Like lossyScale, it ignores the skew of a turned child of a stretched parent.
  Transform* placement = transform();
  Quaternion rotation = placement->rotation();
  Vector3 scale = placement->lossyScale();
  Frame frame;
  frame.center = placement->position() + rotation * Vector3::Scale(scale, center);
  frame.axes[0] = rotation * Vector3::right();
  frame.axes[1] = rotation * Vector3::up();
  frame.axes[2] = rotation * Vector3::forward();
  frame.scale = Vector3(Mathf::Abs(scale.x), Mathf::Abs(scale.y), Mathf::Abs(scale.z));
  return frame;
}

std::uint64_t Collider::AddTriggerEnterListener(std::function<void(Collider& other)> listener) {
  std::uint64_t id = _nextListenerId++;
  _listeners.push_back({id, std::move(listener)});
  return id;
}

void Collider::RemoveTriggerEnterListener(std::uint64_t id) {
  std::erase_if(_listeners, [id](const Listener& l) { return l.id == id; });
}

void Collider::NotifyTriggerEnter(Collider& other) {
  // A copy: listeners may add or remove listeners, or destroy this collider, while being told.
  auto listeners = _listeners;
  Ref<Collider> self(this);
  Ref<Collider> entering(&other);
  for (auto& listener : listeners) {
    if (!self || !entering) return;
    bool stillListening =
        std::any_of(_listeners.begin(), _listeners.end(), [&](const Listener& l) { return l.id == listener.id; });
    if (stillListening) Guard::Run(this, [&] { listener.call(other); });
  }
}

}  // namespace engine
