// ParticleSoundScript: the count watch.
#include "animation/effects/ParticleSoundScript.h"

#include "kernel/audio/ShortHand.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/ParticleSystem.h"

namespace tovan {

void ParticleSoundScript::Start() {
  // Looked up once, so a particle system added after Start is not picked up.
  _parentParticleSystem = gameObject()->GetComponent<engine::ParticleSystem>();
  if (!_parentParticleSystem) engine::Debug::LogError("Missing ParticleSystem!", this);
}

void ParticleSoundScript::Update() {
  if (!_parentParticleSystem) return;
  const int count = _parentParticleSystem->particleCount();
  // The flag keeps the sound from repeating every frame while the count stays high. With a
  // threshold of 50, 51 plays it, 50 changes nothing and 49 arms it again.
  if (count > particleCountToPlaySound && !_played) {
    ShortHand::PlaySound(sound);
    _played = true;
  } else if (count < particleCountToPlaySound && _played) {
    _played = false;
  }
}

}  // namespace tovan
