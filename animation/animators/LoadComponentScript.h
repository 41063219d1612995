// LoadComponentScript: a component with a set-up step that names its scene object after the component's class, so
// that objects built from such components are recognisable in the scene.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace tovan {

class LoadComponentScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(LoadComponentScript, engine::Behaviour)

  /// Editor aid; no behaviour.
  int testLoad123 = 0;

  /// Set-up: renames the scene object to the class name ("RxTextInOut"); nothing in the running game calls it.
  virtual void Load() { gameObject()->SetName(GetType().Name()); }
};

}  // namespace tovan
