// The playing toggles: a sound for on and one for off, a particle system played or stopped, and the skeleton player
// that has nothing to play in this game.
#pragma once

#include "animation/bindable/ToggleScript.h"
#include "platform/engine/render/ParticleSystem.h"

namespace tovan {

class ToggleScriptPlaySound : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptPlaySound, ToggleScript)
  int soundOn = 0;
  int soundOff = 0;
  /// Scaled seconds.
  float delayOn = 0.0f;
  float delayOff = 0.0f;
  void Trigger(bool val) override;
  void LoadComponent() override {}
};

class ToggleScriptPlayParticle : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptPlayParticle, ToggleScript)
  engine::Ref<engine::ParticleSystem> ps;
  void Trigger(bool val) override;
  /// Set-up: the particle system of the same object.
  void LoadComponent() override;
};

class ToggleScriptPlaySkeleton : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptPlaySkeleton, ToggleScript)
  float delayBefore = 0.0f;
  void Trigger(bool /*val*/) override {}
  void LoadComponent() override {}
};

}  // namespace tovan
