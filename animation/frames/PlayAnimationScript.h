// PlayAnimationScript: a named animation trigger with a delay; playing it does nothing in the base.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace tovan {

class PlayAnimationScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(PlayAnimationScript, engine::Behaviour)

  std::string triggerName;
  /// Seconds after which a subclass plays.
  float after = 0.0f;

  virtual void Play() {}
};

}  // namespace tovan
