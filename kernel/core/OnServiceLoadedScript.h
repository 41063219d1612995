// OnServiceLoadedScript: a hook on the kernel's object that runs at the kernel-loaded step.
#pragma once

#include "platform/engine/Component.h"

namespace tovan {

class OnServiceLoadedScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(OnServiceLoadedScript, engine::Behaviour)
  virtual void Register() = 0;
};

}  // namespace tovan
