// LoadScene: a button on its object loads the scene named `sceneName` in place of the current one.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace tovan {

class LoadScene : public engine::Behaviour {
 public:
  TOVAN_TYPE(LoadScene, engine::Behaviour)

  std::string sceneName;

 protected:
  void Start() override;
};

}  // namespace tovan
