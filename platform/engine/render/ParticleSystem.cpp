// ParticleSystem: emission, ageing and the play state.
#include "platform/engine/render/ParticleSystem.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace engine {

template <class Action>
void ParticleSystem::ForEach(bool withChildren, Action action) {
  if (!withChildren) {
    action(*this);
    return;
  }
  for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) {
    if (system._playing || !system.isActiveAndEnabled()) return;
    system._playing = system._emitting = true;
    system._time = 0.0f;
    system._pending = 0.0f;
    system._ages.reserve(static_cast<std::size_t>(std::max(system.main.maxParticles, 0)));
    system.Emit(system.emission.burstCount);
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
  ForEach(withChildren, [stopBehavior](ParticleSystem& system) {
    system._playing = system._emitting = false;
    if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) system._ages.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) { system._ages.clear(); });
}

void ParticleSystem::OnEnable() {
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Emit(int count) {
  if (!emission.enabled) return;
  int room = std::max(main.maxParticles - particleCount(), 0);
  _ages.insert(_ages.end(), static_cast<std::size_t>(std::clamp(count, 0, room)), 0.0f);
}

void ParticleSystem::Update() {
  float dt = main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (dt <= 0.0f) return;
  for (float& age : _ages) age += dt;
  std::erase_if(_ages, [this](float age) { return age >= main.startLifetime; });
  if (_emitting) {
    _time += dt;
    while (main.loop && main.duration > 0.0f && _time >= main.duration) {
      _time -= main.duration;
      Emit(emission.burstCount);
    }
    _pending += emission.rateOverTime * dt;
    auto count = static_cast<int>(_pending);
    _pending -= static_cast<float>(count);
    Emit(count);
    if (!main.loop && _time >= main.duration) _emitting = false;
  }
  if (_playing && !_emitting && _ages.empty()) _playing = false;
}

}  // namespace engine
