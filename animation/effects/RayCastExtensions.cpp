// RayCastExtensions: the plain buffer form and the hit proxy's parent.
#include "animation/effects/RayCastExtensions.h"

#include "animation/effects/HitView3D.h"

namespace tovan::TovanExtensions {

namespace detail {

engine::Component* HitViewParent(const engine::GameObject& object) {
  const HitView3D* proxy = object.GetComponent<HitView3D>();
  return proxy ? proxy->ParentView() : nullptr;
}

}  // namespace detail

std::vector<engine::RaycastHit> RayCast3DNonAlloc(engine::Vector3 position, int take) {
  std::vector<engine::RaycastHit> hits(static_cast<std::size_t>(std::max(take, 0)));
  engine::Physics::RaycastNonAlloc(engine::Ray(position, engine::Vector3::forward()), hits);
  return hits;
}

}  // namespace tovan::TovanExtensions
