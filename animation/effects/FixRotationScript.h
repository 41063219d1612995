// FixRotationScript: keeps its object upright: after every other per-frame update its world rotation is set back
// to none, so a child of a turning object does not turn with it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"

namespace tovan {

class FixRotationScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(FixRotationScript, engine::Behaviour)

 protected:
  void LateUpdate() override { transform()->SetRotation(engine::Quaternion::identity()); }
};

}  // namespace tovan
