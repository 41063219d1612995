// ParticleSoundScript: plays a sound once each time its particle system's live particle count rises above a
// threshold.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace tovan {

class ParticleSoundScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(ParticleSoundScript, engine::Behaviour)

  /// A sound key.
  int sound = 0;
  /// More particles than this plays the sound; fewer lets the next rise play it again; equal changes nothing.
  int particleCountToPlaySound = 50;

 protected:
  /// Takes this object's particle system; without one, logs "Missing ParticleSystem!" and does nothing after.
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::ParticleSystem> _parentParticleSystem;
  bool _played = false;
};

}  // namespace tovan
