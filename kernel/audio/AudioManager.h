// AudioManager: plays sounds by key as one-shots or on a pool of ten sources, and one looping music track by key,
// all under the player's sound and music switches.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/rx/ReactiveProperty.h"

namespace tovan {

/// A sound or music track by key; the first item of a key wins.
struct SoundItem {
  int key = 0;
  std::shared_ptr<const engine::AudioClip> audioClip;
  /// 0..1.
  float volume = 1.0f;
};
using MusicItem = SoundItem;

class AudioManager : public BaseFrameworkView {
 public:
  TOVAN_TYPE(AudioManager, BaseFrameworkView)

  static constexpr int kPoolSize = 10;

  /// Not used by the manager.
  rx::FloatReactiveProperty volumeProperty;
  std::vector<SoundItem> soundDictionary;
  std::vector<MusicItem> musicDictionary;
  /// Plays every one-shot sound.
  engine::Ref<engine::AudioSource> oneShotAudioSourceSound;
  /// The music; looping.
  engine::Ref<engine::AudioSource> audioSourceMusic;
  /// The key of the current track (0: none); the track set in the scene plays at kernel-loaded.
  int music = 0;

  /// Plays the sound once at its volume; nothing for key 0, without an item or clip, or with sound off.
  void Play(int soundKey);
  /// Play after `delay` scaled seconds (at once for 0 or less); the sound switch is tested now and when it fires.
  void Play(int soundKey, float delay);
  /// Plays `clip` once at `volume` when it exists and sound is on.
  void Play(const std::shared_ptr<const engine::AudioClip>& clip, float volume);
  /// Plays the sound on the first idle pooled source and returns its index (0..9); -1 for key 0, sound off, a key
  /// without item, or every source busy.
  int PlayPool(int soundKey, bool loop);
  /// Stops pooled source `index`; an index outside 0..9 does nothing.
  void StopPool(int index);
  void StopAllPool();

  /// 0 stops the music; another key loads and starts its track; the current key starts it only when stopped.
  void PlayMusic(int musicEnum);
  /// Loads the track of `music` and starts it when music is on.
  void PlayCurrentMusic();
  void StopMusic();
  /// Starts the music source again when music is on and it was stopped.
  void ResumeMusic();
  void StopResumeMusic(bool stop);
  /// Stops every pooled source and clears the playing flag; the music source is left playing.
  void StopAllSound();
  void SetVolume(float volume);
  /// The current track is a boss track (20 to 29).
  bool IsBossMusic() const;

  static rx::IntReactiveProperty& MusicEnableProperty();
  static rx::IntReactiveProperty& SoundEnableProperty();
  /// The music-playing flag.
  static bool IsPlaying();

 protected:
  /// Sets the music source to loop and adds the ten pooled sources.
  void Register() override;
  /// Plays the current track and follows the music switch for the rest of the view's life.
  void OnKernelLoaded() override;

 private:
  static bool SoundOn();
  static bool MusicOn();
  const SoundItem* FindSound(int key) const;
  /// Sets the flag and starts the music source from the beginning.
  void StartMusic();

  std::array<engine::Ref<engine::AudioSource>, kPoolSize> _soundAudioSourcePools;
};

}  // namespace tovan
