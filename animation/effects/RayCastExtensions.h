// RayCastExtensions: TovanExtensions' ray casts that find the component under a ray: the nearest accepted hit (also
// through a hit proxy), or the first in buffer order, over a bounded buffer of hit slots.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Ray.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

namespace tovan::TovanExtensions {

/// A test on the component a hit found; an empty one accepts every component.
template <class T>
using HitPredicate = std::function<bool(T*)>;

namespace detail {

/// Casts `ray` into `take` slots and hands them to `visit`. Buffers of up to 32 slots live on the stack, so the
/// touch picks of a frame allocate nothing; the physics fills them in its own order, unsorted.
template <class Visit>
auto WithHits(const engine::Ray& ray, int layerMask, int take, float maxDistance, Visit&& visit) {
  constexpr int kStackSlots = 32;
  const int slots = std::max(take, 0);
  if (slots <= kStackSlots) {
    std::array<engine::RaycastHit, kStackSlots> buffer{};
    const std::span<engine::RaycastHit> hits(buffer.data(), static_cast<std::size_t>(slots));
    engine::Physics::RaycastNonAlloc(ray, hits, maxDistance, layerMask);
    return visit(std::span<const engine::RaycastHit>(hits));
  }
  std::vector<engine::RaycastHit> buffer(static_cast<std::size_t>(slots));
  engine::Physics::RaycastNonAlloc(ray, buffer, maxDistance, layerMask);
  return visit(std::span<const engine::RaycastHit>(buffer));
}

/// The T of a hit when it passes `predicate`; none for an empty slot.
template <class T>
T* Accepted(const engine::RaycastHit& hit, const HitPredicate<T>& predicate) {
  if (!hit.collider) return nullptr;
  T* found = hit.collider->gameObject()->template GetComponent<T>();
  if (!found || (predicate && !predicate(found))) return nullptr;
  return found;
}

/// The view a HitView3D on `object` stands for; none without one.
engine::Component* HitViewParent(const engine::GameObject& object);

/// The T a hit's HitView3D stands for when it passes `predicate`.
template <class T>
T* AcceptedParent(const engine::RaycastHit& hit, const HitPredicate<T>& predicate) {
  if (!hit.collider) return nullptr;
  T* found = dynamic_cast<T*>(HitViewParent(*hit.collider->gameObject()));
  if (!found || (predicate && !predicate(found))) return nullptr;
  return found;
}

/// What `accept` makes of the hit with the smallest distance among those it makes something of; the earlier slot
/// wins a tie.
template <class T, class Accept>
T* Nearest(std::span<const engine::RaycastHit> hits, Accept&& accept) {
  T* result = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const engine::RaycastHit& hit : hits) {
    T* found = accept(hit);
    if (found && hit.distance < best) {
      result = found;
      best = hit.distance;
    }
  }
  return result;
}

}  // namespace detail

/// The accepted T with the smallest hit distance among the first `take` hits of `ray` on the layers of `mask`;
/// of two at one distance the earlier slot wins. Hits beyond the buffer are never seen.
template <class T>
T* RayCast3DNonAllocMin(const engine::Ray& ray, int mask, const HitPredicate<T>& predicate, int take) {
  return detail::WithHits(ray, mask, take, engine::Mathf::Infinity, [&](std::span<const engine::RaycastHit> hits) {
    return detail::Nearest<T>(hits, [&](const engine::RaycastHit& hit) { return detail::Accepted(hit, predicate); });
  });
}

/// As RayCast3DNonAllocMin, where a hit on a HitView3D proxy whose object carries no accepted T stands for the
/// proxy's parent view.
template <class T>
T* RayCast3DNonAllocMinHitView3D(const engine::Ray& ray, int mask, const HitPredicate<T>& predicate, int take) {
  return detail::WithHits(ray, mask, take, engine::Mathf::Infinity, [&](std::span<const engine::RaycastHit> hits) {
    return detail::Nearest<T>(hits, [&](const engine::RaycastHit& hit) {
      T* found = detail::Accepted(hit, predicate);
      return found ? found : detail::AcceptedParent(hit, predicate);
    });
  });
}

/// The first accepted T in buffer order.
template <class T>
T* RayCast3DNonAlloc(const engine::Ray& ray, int mask, const HitPredicate<T>& predicate, int take) {
  return detail::WithHits(ray, mask, take, engine::Mathf::Infinity, [&](std::span<const engine::RaycastHit> hits) {
    for (const engine::RaycastHit& hit : hits) {
      if (T* found = detail::Accepted(hit, predicate)) return found;
    }
    return static_cast<T*>(nullptr);
  });
}
/// The same on the default layers.
template <class T>
T* RayCast3DNonAlloc(const engine::Ray& ray, const HitPredicate<T>& predicate, int take) {
  return RayCast3DNonAlloc<T>(ray, engine::Physics::DefaultRaycastLayers, predicate, take);
}
/// The same for a ray from `position` along +z.
template <class T>
T* RayCast3DNonAlloc(engine::Vector3 position, const HitPredicate<T>& predicate, int take) {
  return RayCast3DNonAlloc<T>(engine::Ray(position, engine::Vector3::forward()), predicate, take);
}
/// The filled buffer of `take` slots of a ray from `position` along +z on the default layers.
std::vector<engine::RaycastHit> RayCast3DNonAlloc(engine::Vector3 position, int take);

/// The T of the single nearest hit within 100 units, when it is accepted; `take` is not used.
template <class T>
T* RayCast3DFirstHit(const engine::Ray& ray, const HitPredicate<T>& predicate, int /*take*/) {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray, hit, 100.0f)) return nullptr;
  return detail::Accepted(hit, predicate);
}

}  // namespace tovan::TovanExtensions
