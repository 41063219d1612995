// PlaySoundScript: the sound.
#include "animation/effects/PlaySoundScript.h"

#include "kernel/audio/ShortHand.h"

namespace tovan {

// Each enabling asks for the sound again; Play ignores both playOnEnable and delay.
void PlaySoundScript::OnEnable() {
  if (playOnEnable) ShortHand::PlaySound(sound, delay);
}

void PlaySoundScript::Play() { ShortHand::PlaySound(sound); }

}  // namespace tovan
