// ToggleScriptPlayAudioSource: the toggle member that plays an audio source from its start while on, under the
// player's sound switch and the game's pause.
#pragma once

#include "animation/bindable/ToggleScript.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Disposable.h"

namespace tovan {

class ToggleScriptPlayAudioSource : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptPlayAudioSource, ToggleScript)

  enum class State { Playing = 0, Stopped = 1, NotPlayed = 2 };

  engine::Ref<engine::AudioSource> _audioSource;

  void Trigger(bool val) override;
  /// The audio source of the same object.
  void LoadComponent() override;
  State state() const { return _state; }

 protected:
  /// Follows the sound switch and the pause until disabled.
  void OnEnable() override;
  void OnDisable() override;

 private:
  static bool Silenced();
  void Follow();

  State _state = State::NotPlayed;
  bool _last = false;
  rx::CompositeDisposable _follow;
};

}  // namespace tovan
