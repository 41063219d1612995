// ToggleScriptPlayAudioSource: the source under the switches.
#include "binding/toggles/ToggleScriptPlayAudioSource.h"

#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/GameObject.h"

namespace tovan {

// Keeps an audio source in step with the toggle value, the sound switch and the pause. Trigger
// records the value even while silenced; Follow, subscribed to both switches from OnEnable to
// OnDisable, pauses the source or replays it from that record.
bool ToggleScriptPlayAudioSource::Silenced() {
  return !BaseFrameworkView::PlayerData().isSoundEnable.BoolValue() || BaseView::Pause().Value();
}

void ToggleScriptPlayAudioSource::Trigger(bool val) {
  _last = val;
  if (!val) {
    _state = State::Stopped;
    if (_audioSource) _audioSource->Stop();
    return;
  }
  // Leaves after _last is stored, so an on that comes during a pause is played by Follow once the
  // pause ends.
  if (Silenced()) return;
  _state = State::Playing;
  if (_audioSource) {
    // Stopping first rewinds, so a repeated on starts the clip again from its beginning.
    _audioSource->Stop();
    _audioSource->Play();
  }
}

void ToggleScriptPlayAudioSource::Follow() {
  if (Silenced()) {
    if (_audioSource) _audioSource->Pause();
    _state = State::NotPlayed;
  } else if (_last) {
    Trigger(true);
  }
}

void ToggleScriptPlayAudioSource::OnEnable() {
  ToggleScript::OnEnable();
  _state = State::NotPlayed;
  _follow.Clear();
  engine::Ref<ToggleScriptPlayAudioSource> self(this);
  auto follow = [self](auto) {
    if (self) self->Follow();
  };
  _follow.Add(BaseFrameworkView::PlayerData().isSoundEnable.Subscribe(follow));
  _follow.Add(BaseView::Pause().Subscribe(follow));
}

void ToggleScriptPlayAudioSource::OnDisable() {
  _follow.Clear();
  // Also sets _last to false, so a switch change after re-enabling can't revive the sound from the
  // old value.
  Trigger(false);
  ToggleScript::OnDisable();
}

void ToggleScriptPlayAudioSource::LoadComponent() {
  _audioSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
}

}  // namespace tovan
