// AudioManager: sounds, the pooled sources and the music track.
#include "kernel/audio/AudioManager.h"

#include <algorithm>
#include <tuple>

#include "common/extensions/TimingExtensions.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Statics.h"

namespace tovan {
namespace {

// Plays one-shot sounds on a shared source, pooled sounds on the first idle source of a fixed set,
// and music on a source of its own. Sounds and music start only while the player's matching switch
// is on. Register has to run before PlayPool can find a source; OnKernelLoaded then starts the
// scene's track and follows the music switch. A static flag, not the source's own state, records
// whether music counts as playing: StartMusic sets it, StopMusic and StopAllSound clear it, and
// ResumeMusic tests it so that a running track is not restarted.
bool& PlayFlag() {
  static bool play = false;
  static engine::StaticReset reset([] { play = false; });
  return play;
}

// The result points into `items`, so it holds only until that vector changes.
const SoundItem* FirstOfKey(const std::vector<SoundItem>& items, int key) {
  auto found = std::find_if(items.begin(), items.end(), [key](const SoundItem& item) { return item.key == key; });
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

rx::IntReactiveProperty& AudioManager::MusicEnableProperty() { return PlayerData().isMusicEnable; }
rx::IntReactiveProperty& AudioManager::SoundEnableProperty() { return PlayerData().isSoundEnable; }
bool AudioManager::IsPlaying() { return PlayFlag(); }
bool AudioManager::SoundOn() { return SoundEnableProperty().BoolValue(); }
bool AudioManager::MusicOn() { return MusicEnableProperty().BoolValue(); }

const SoundItem* AudioManager::FindSound(int key) const { return FirstOfKey(soundDictionary, key); }

void AudioManager::Register() {
  BaseFrameworkView::Register();
  if (audioSourceMusic) audioSourceMusic->loop = true;
  for (auto& source : _soundAudioSourcePools) {
    source = gameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
  }
}

void AudioManager::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  // Runs before the subscription: with the flag already set, a callback that reports the switch as
  // on leaves the track running instead of starting it again.
  PlayCurrentMusic();
  std::ignore = DisposeWith(MusicEnableProperty().Subscribe([this](int enabled) {
    if (enabled > 0) {
      ResumeMusic();
    } else {
      StopMusic();
    }
  }),
                            *this);
}

void AudioManager::Play(int soundKey) {
  if (soundKey == 0 || !SoundOn()) return;
  const SoundItem* item = FindSound(soundKey);
  if (item && item->audioClip && oneShotAudioSourceSound) {
    oneShotAudioSourceSound->PlayOneShot(item->audioClip, item->volume);
  }
}

void AudioManager::Play(int soundKey, float delay) {
  if (soundKey == 0 || !SoundOn()) return;
  if (delay <= 0.0f) {
    // Goes through the immediate overload, as the timer does, so the key, switch and clip tests
    // live in one place.
    Play(soundKey);
    return;
  }
  TovanExtensions::Timer(
      delay, [this, soundKey] { Play(soundKey); }, *this);
}

void AudioManager::Play(const std::shared_ptr<const engine::AudioClip>& clip, float volume) {
  if (clip && SoundOn() && oneShotAudioSourceSound) oneShotAudioSourceSound->PlayOneShot(clip, volume);
}

int AudioManager::PlayPool(int soundKey, bool loop) {
  if (soundKey == 0 || !SoundOn()) return -1;
  const SoundItem* item = FindSound(soundKey);
  if (!item) return -1;
  for (int index = 0; index < kPoolSize; ++index) {
    engine::AudioSource* source = _soundAudioSourcePools[index].Get();
    // A source still playing keeps its sound; with 0 and 1 busy the sound goes to 2. Loop, clip
    // and volume are all set anew because the source may carry those of an earlier sound.
    if (!source || source->isPlaying()) continue;
    source->loop = loop;
    source->clip = item->audioClip;
    source->volume = item->volume;
    source->Play();
    return index;
  }
  return -1;
}

void AudioManager::StopPool(int index) {
  // The index comes from PlayPool, which gives -1 when nothing played; anything else outside the pool is ignored too.
  if (index < 0 || index >= kPoolSize) return;
  if (engine::AudioSource* source = _soundAudioSourcePools[index].Get()) source->Stop();
}

void AudioManager::StopAllPool() {
  for (auto& source : _soundAudioSourcePools) {
    if (source) source->Stop();
  }
}

// Callers test audioSourceMusic first; it is used here without a check.
void AudioManager::StartMusic() {
  PlayFlag() = true;
  audioSourceMusic->Play();
}

void AudioManager::PlayMusic(int musicEnum) {
  if (musicEnum == 0) {
    music = 0;
    StopMusic();
    return;
  }
  if (musicEnum != music) {
    // Stored even while music is off, so that switching music on later resumes with this track's
    // clip.
    music = musicEnum;
    // A key without a track keeps the previous clip.
    if (const MusicItem* item = FirstOfKey(musicDictionary, musicEnum); item && audioSourceMusic) {
      audioSourceMusic->clip = item->audioClip;
      audioSourceMusic->volume = item->volume;
    }
    if (MusicOn() && audioSourceMusic) StartMusic();
    return;
  }
  // The same key again: nothing happens while the flag is set, otherwise the loaded clip starts.
  ResumeMusic();
}

void AudioManager::PlayCurrentMusic() {
  if (!audioSourceMusic) return;
  if (const MusicItem* item = FirstOfKey(musicDictionary, music)) {
    audioSourceMusic->clip = item->audioClip;
    audioSourceMusic->volume = item->volume;
  }
  if (MusicOn()) StartMusic();
}

void AudioManager::StopMusic() {
  PlayFlag() = false;
  if (audioSourceMusic) audioSourceMusic->Stop();
}

void AudioManager::ResumeMusic() {
  if (audioSourceMusic && MusicOn() && !PlayFlag()) StartMusic();
}

void AudioManager::StopResumeMusic(bool stop) {
  if (stop) {
    StopMusic();
  } else {
    ResumeMusic();
  }
}

void AudioManager::StopAllSound() {
  PlayFlag() = false;
  StopAllPool();
}

void AudioManager::SetVolume(float volume) {
  // Lasts until the next track is loaded, which puts that item's own volume back.
  if (audioSourceMusic) audioSourceMusic->volume = volume;
}

bool AudioManager::IsBossMusic() const { return music >= 20 && music <= 29; }

}  // namespace tovan
