// RotateScriptSnap: the tick routine, stopped by a disable and started again by the next enable.
#include "animation/effects/RotateScriptSnap.h"

#include "animation/effects/RotateScript.h"
#include "platform/engine/Transform.h"

namespace tovan {

engine::Routine RotateScriptSnap::Tick() {
  while (true) {
    co_await engine::WaitForSecondsRealtime{time};
    AddLocalEuler(*transform(), {0.0f, 0.0f, angle});
  }
}

}  // namespace tovan
