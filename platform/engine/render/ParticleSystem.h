// ParticleSystem: an effect that emits particles over time; the system plays and stops it, the host draws the count.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Color.h"

namespace engine {

enum class ParticleSystemStopBehavior {
  /// Particles already out live their lifetime.
  StopEmitting,
  StopEmittingAndClear,
};

/// Runs on scaled time unless `main.useUnscaledTime`. Switching its object off stops it and clears its particles.
class ParticleSystem : public Behaviour {
 public:
  TOVAN_TYPE(ParticleSystem, Behaviour)

  struct MainModule {
    /// Seconds of one emission cycle.
    float duration = 5.0f;
    /// Starts a new cycle after each one; otherwise emission ends after one cycle.
    bool loop = true;
    /// Seconds each particle lives.
    float startLifetime = 5.0f;
    Color startColor = Color::white();
    int maxParticles = 1000;
    /// Plays each time the object becomes active.
    bool playOnAwake = true;
    bool useUnscaledTime = false;
  };
  struct EmissionModule {
    bool enabled = true;
    /// Particles per second.
    float rateOverTime = 10.0f;
    /// Particles emitted at once at the start of each cycle.
    int burstCount = 0;
  };

  MainModule main;
  EmissionModule emission;

  /// Starts a cycle; a system already playing goes on. With `withChildren` the active systems below play too.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
  /// Removes the particles now.
  void Clear(bool withChildren = true);
  /// Emits `count` particles at once (within maxParticles), playing or not; nothing while emission is off.
  void Emit(int count);

  /// From Play until Stop, or until a system without loop has ended its cycle and its last particle.
  bool isPlaying() const { return _playing; }
  bool isEmitting() const { return _emitting; }
  int particleCount() const { return static_cast<int>(_ages.size()); }
  /// Seconds into the current cycle.
  float time() const { return _time; }
  /// Playing, or particles still out.
  bool IsAlive() const { return _playing || !_ages.empty(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  template <class Action>
  void ForEach(bool withChildren, Action action);

  std::vector<float> _ages;
  bool _playing = false;
  bool _emitting = false;
  float _time = 0.0f;
  float _pending = 0.0f;
};

}  // namespace engine
