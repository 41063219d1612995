// AudioSource: play state on real time and the record of plays.
#include "platform/engine/audio/AudioSource.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

namespace engine {

// Advances the clip position and a countdown per one-shot on unscaled frame time, in Update. Play
// and PlayOneShot pass the CanPlay check before they touch any state, then log the play in a
// bounded list. Every state change ends in FollowPlaying, which wants updates only while
// isPlaying() holds, so new code that changes _playing, _paused or _oneShots must call it too.
AudioSource::AudioSource() { FollowPlaying(); }

bool AudioSource::CanPlay(const char* call) {
  if (isActiveAndEnabled()) return true;
  Debug::LogWarning(Format("{0}: an audio source that is switched off or on an inactive object cannot play", call),
                    this);
  return false;
}

void AudioSource::Record(std::shared_ptr<const AudioClip> played, float playedVolume, bool oneShot) {
  // Dropping the oldest first keeps the list at 64: a 65th play removes entry one, then takes the
  // last place.
  if (_plays.size() >= kRecordedPlays) _plays.erase(_plays.begin());
  _plays.push_back({std::move(played), playedVolume, oneShot});
}

void AudioSource::Play() {
  if (!clip || !CanPlay("Play")) return;
  _playing = true;
  _paused = false;
  _time = 0.0f;
  Record(clip, volume, false);
  FollowPlaying();
}

void AudioSource::Pause() {
  _paused = true;
  FollowPlaying();
}

void AudioSource::UnPause() {
  _paused = false;
  FollowPlaying();
}

void AudioSource::Stop() {
  _playing = false;
  _paused = false;
  _time = 0.0f;
  _oneShots.clear();
  FollowPlaying();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShotClip, float volumeScale) {
  if (!oneShotClip) {
    Debug::LogWarning("PlayOneShot: no clip to play", this);
    return;
  }
  if (!CanPlay("PlayOneShot")) return;
  // The length is read before the next statement moves the pointer away.
  _oneShots.push_back(oneShotClip->length());
  Record(std::move(oneShotClip), volume * volumeScale, true);
  FollowPlaying();
}

bool AudioSource::isPlaying() const { return !_paused && (_playing || !_oneShots.empty()); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
  float dt = Time::unscaledDeltaTime();
  if (_paused || dt <= 0.0f) return;
  for (float& left : _oneShots) left -= dt;
  std::erase_if(_oneShots, [](float left) { return left <= 0.0f; });
  if (_playing) {
    _time += dt;
    float length = clip ? clip->length() : 0.0f;
    // A zero length fails this test, so even a looping source ends below. Otherwise the overshoot
    // carries over: 2.5 s into a 2 s clip becomes 0.5.
    if (loop && length > 0.0f) {
      _time = Mathf::Repeat(_time, length);
    } else if (_time >= length) {
      _playing = false;
      _time = 0.0f;
    }
  }
  FollowPlaying();
}

}  // namespace engine
