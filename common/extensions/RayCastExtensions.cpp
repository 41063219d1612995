// RayCastExtensions: the plain buffer form.
#include "common/extensions/RayCastExtensions.h"

namespace tovan::TovanExtensions {

// Casts a ray along the forward axis into a buffer sized beforehand to `take` entries, a negative
// `take` counting as 0.
std::vector<engine::RaycastHit> RayCast3DNonAlloc(engine::Vector3 position, int take) {
  std::vector<engine::RaycastHit> hits(static_cast<std::size_t>(std::max(take, 0)));
  engine::Physics::RaycastNonAlloc(engine::Ray(position, engine::Vector3::forward()), hits);
  return hits;
}

}  // namespace tovan::TovanExtensions
