// PlayAnimationScript: asks the engine to call its PlayAnimation a while later; the animation itself is not played.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace tovan {

class PlayAnimationScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(PlayAnimationScript, engine::Behaviour)

  /// Kept with the settings; not read.
  std::string triggerName;
  /// Seconds of game time.
  float after = 0.0f;

  /// PlayAnimation after `after` seconds of game time, unless this component is gone by then.
  void Invoke() {
    engine::Behaviour::Invoke([this] { PlayAnimation(); }, after);
  }
  /// Nothing.
  void PlayAnimation() {}
};

}  // namespace tovan
