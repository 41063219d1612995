// InAppAvailableScript: shows its object only while its store item can be bought.
#pragma once

#include "platform/engine/Component.h"

namespace tovan {

class InAppAvailableScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(InAppAvailableScript, engine::Behaviour)

  /// The shop key.
  int itemKey = 0;

 protected:
  void Start() override;
};

}  // namespace tovan
