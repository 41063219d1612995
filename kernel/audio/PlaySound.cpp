// PlaySound: the root's audio manager.
#include "kernel/audio/PlaySound.h"

#include "kernel/audio/AudioManager.h"
#include "kernel/view/BaseView.h"

namespace tovan::PlaySound {

void Play(int sound) {
  if (AudioManager* audio = BaseView::AudioManager()) audio->Play(sound);
}

}  // namespace tovan::PlaySound
