// PlaySoundScript: plays a sound when enabled (after a delay) or when told to.
#pragma once

#include "platform/engine/Component.h"

namespace tovan {

class PlaySoundScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(PlaySoundScript, engine::Behaviour)

  /// A sound key.
  int sound = 0;
  bool playOnEnable = false;
  /// Seconds of game time after the enable.
  float delay = 0.0f;

  /// The sound at once.
  void Play();

 protected:
  void OnEnable() override;
};

}  // namespace tovan
