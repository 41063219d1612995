// RaycastHit: the hit's transform.
#include "platform/engine/physics/RaycastHit.h"

#include "platform/engine/physics/Collider.h"

namespace engine {

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

}  // namespace engine
