// DeactiveOnEnable: hides its own object at start (a placeholder shown only in the scene editor).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace tovan {

class DeactiveOnEnable : public engine::Behaviour {
 public:
  TOVAN_TYPE(DeactiveOnEnable, engine::Behaviour)

 protected:
  void Start() override { gameObject()->SetActive(false); }
};

}  // namespace tovan
