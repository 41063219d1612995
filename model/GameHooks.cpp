// GameHooks: one set per run.
#include "model/GameHooks.h"

#include "platform/engine/Statics.h"

namespace tovan {

GameHooks& GameHooks::Current() {
  static GameHooks hooks;
  static engine::StaticReset reset([] { hooks = GameHooks{}; });
  return hooks;
}

}  // namespace tovan
