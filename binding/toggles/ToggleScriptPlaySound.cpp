// The playing toggles.
#include "binding/toggles/ToggleScriptPlaySound.h"

#include "kernel/audio/ShortHand.h"
#include "platform/engine/GameObject.h"

namespace tovan {

// Sends the sound and delay that match the value, so a repeated value plays again; the particle
// toggle starts or stops its system and does nothing without one.
void ToggleScriptPlaySound::Trigger(bool val) {
  if (val) {
    ShortHand::PlaySound(soundOn, delayOn);
  } else {
    ShortHand::PlaySound(soundOff, delayOff);
  }
}

void ToggleScriptPlayParticle::Trigger(bool val) {
  if (!ps) return;
  if (val) {
    ps->Play();
  } else {
    ps->Stop();
  }
}

void ToggleScriptPlayParticle::LoadComponent() {
  ps = engine::Ref<engine::ParticleSystem>(GetComponent<engine::ParticleSystem>());
}

}  // namespace tovan
