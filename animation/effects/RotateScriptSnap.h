// RotateScriptSnap: a ticking hand: turns by a fixed angle about z every `time` seconds of real time while enabled.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace tovan {

class RotateScriptSnap : public engine::Behaviour {
 public:
  TOVAN_TYPE(RotateScriptSnap, engine::Behaviour)

  float time = 0.1f;
  /// Degrees per tick.
  float angle = -45.0f;

 protected:
  void OnEnable() override { StartCoroutine(Tick()); }

 private:
  engine::Routine Tick();
};

}  // namespace tovan
