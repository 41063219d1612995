// AudioSource: plays its clip (looping or once) and one-shots over it, on real time; it records what it played.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/audio/AudioClip.h"

namespace engine {

/// One play: the clip, the volume it was played at and whether it was a one-shot.
struct AudioPlay {
  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0f;
  bool oneShot = false;
};

/// Sound runs on unscaled time: pausing the game does not pause it. Only a source that is enabled on an active
/// object plays; switching it off stops it.
class AudioSource : public Behaviour {
 public:
  TOVAN_TYPE(AudioSource, Behaviour)

  AudioSource();

  /// How many recorded plays are kept (the oldest go first).
  static constexpr std::size_t kRecordedPlays = 64;

  std::shared_ptr<const AudioClip> clip;
  /// 0..1.
  float volume = 1.0f;
  bool loop = false;
  /// Plays `clip` each time the source becomes active.
  bool playOnAwake = true;
  /// Plays silently: everything else behaves as usual.
  bool mute = false;

  /// Plays `clip` from its start; without a clip nothing happens.
  void Play();
  void Pause();
  void UnPause();
  /// Stops the clip and the one-shots.
  void Stop();
  /// Plays `oneShotClip` once at `volumeScale` times the volume, over whatever plays already.
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShotClip, float volumeScale = 1.0f);

  /// True while the clip (until its length has passed, or forever when looping) or a one-shot plays, unless paused.
  bool isPlaying() const;
  /// Seconds into the clip.
  float time() const { return _time; }
  /// What the source played, oldest first.
  const std::vector<AudioPlay>& plays() const { return _plays; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool CanPlay(const char* call);
  void Record(std::shared_ptr<const AudioClip> played, float playedVolume, bool oneShot);
  /// A source that plays nothing (or is paused) has nothing to count down: the frame leaves it out until it plays.
  void FollowPlaying() { SetUpdateWanted(isPlaying()); }

  bool _playing = false;
  bool _paused = false;
  float _time = 0.0f;
  /// Seconds left of each one-shot.
  std::vector<float> _oneShots;
  std::vector<AudioPlay> _plays;
};

}  // namespace engine
