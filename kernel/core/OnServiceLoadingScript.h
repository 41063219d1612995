// OnServiceLoadingScript: a hook on the kernel's object that runs before the kernel registers its services.
#pragma once

#include "platform/engine/Component.h"

namespace tovan {

class OnServiceLoadingScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(OnServiceLoadingScript, engine::Behaviour)
  virtual void Register() = 0;
};

}  // namespace tovan
