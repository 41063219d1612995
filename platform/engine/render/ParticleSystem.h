// ParticleSystem: an effect that emits particles over time and moves them; the system plays and stops it, its
// ParticleSystemRenderer says how the host draws them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace engine {

enum class ParticleSystemStopBehavior {
  /// Particles already out live their lifetime.
  StopEmitting,
  StopEmittingAndClear,
};

enum class ParticleSystemShapeType {
  /// Outwards in every direction from a ball of the shape's radius.
  Sphere,
  /// Outwards in the object's x-z plane (flat on the board) from a disc of the shape's radius.
  Circle,
};

/// Runs on scaled time unless `main.useUnscaledTime`. Switching its object off stops it and clears its particles.
/// Particles live in the object's local space, so they follow it. Each particle's random draws (direction, place,
/// speed, size) come from the system's seed and the particle's number alone: the same settings emit the same
/// particles on every run, and the game's own random sequence is left alone.
class ParticleSystem : public Behaviour {
 public:
  TOVAN_TYPE(ParticleSystem, Behaviour)

  /// A value drawn for each particle between two constants; both equal, a constant.
  struct MinMaxCurve {
    constexpr MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}
    constexpr MinMaxCurve(float min, float max) : constantMin(min), constantMax(max) {}
    float constantMin;
    float constantMax;

    /// The value at `lerp` between the two constants (0: the least).
    float Evaluate(float lerp) const { return constantMin + (constantMax - constantMin) * lerp; }
  };

  struct MainModule {
    /// Seconds of one emission cycle.
    float duration = 5.0f;
    /// Starts a new cycle after each one; otherwise emission ends after one cycle.
    bool loop = true;
    /// Seconds each particle lives.
    float startLifetime = 5.0f;
    /// Units per second a particle leaves its place with.
    MinMaxCurve startSpeed = 5.0f;
    /// A particle's diameter in world units when it is emitted.
    MinMaxCurve startSize = 1.0f;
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
  struct ShapeModule {
    /// Off: every particle starts at the object's origin, moving along its +z.
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Sphere;
    /// World units around the origin that particles start within.
    float radius = 1.0f;
  };
  /// Off: a particle keeps its start size (or colour) all its life.
  struct SizeOverLifetimeModule {
    bool enabled = false;
    /// The size at the end of a particle's life as a share of its start size, reached linearly.
    float endSize = 0.0f;
  };
  struct ColorOverLifetimeModule {
    bool enabled = false;
    /// Multiplies the start colour at the end of a particle's life, from white, linearly after `holdShare`.
    Color endColor = Color::clear();
    /// The share of its life (0 to 1) a particle keeps its start colour, so that a fading burst is seen first.
    float holdShare = 0.0f;
  };

  struct Particle {
    /// In the object's local space, as the velocity (units per second).
    Vector3 position;
    Vector3 velocity;
    /// Seconds since it was emitted.
    float age = 0.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    /// Stable over its life: a drawer's own draws (a spin, a tilt) for this particle.
    std::uint32_t randomSeed = 0;
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  SizeOverLifetimeModule sizeOverLifetime;
  ColorOverLifetimeModule colorOverLifetime;
  /// Where the particles' random draws start.
  std::uint32_t randomSeed = 0;

  /// Starts a cycle; a system already playing goes on. With `withChildren` the active systems below play too.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
  /// Removes the particles now.
  void Clear(bool withChildren = true);
  /// Emits `count` particles at once (within maxParticles), playing or not; nothing while emission is off.
  void Emit(int count);
  /// Sizes the particle store for maxParticles now (Play does it too), so that an effect made in advance and first
  /// played in a steady frame takes nothing from the heap.
  void ReserveParticles();

  /// From Play until Stop, or until a system without loop has ended its cycle and its last particle.
  bool isPlaying() const { return _playing; }
  bool isEmitting() const { return _emitting; }
  int particleCount() const { return static_cast<int>(_particles.size()); }
  /// The live particles, oldest first.
  std::span<const Particle> particles() const { return _particles; }
  /// A particle's diameter now, in world units, and its colour now.
  float SizeOf(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;
  /// Seconds into the current cycle.
  float time() const { return _time; }
  /// Playing, or particles still out.
  bool IsAlive() const { return _playing || !_particles.empty(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  template <class Action>
  void ForEach(bool withChildren, Action action);
  Particle Emitted();
  /// The share of its life a particle has lived, from 0 to 1.
  float LifeShare(const Particle& particle) const;

  std::vector<Particle> _particles;
  bool _playing = false;
  bool _emitting = false;
  float _time = 0.0f;
  float _pending = 0.0f;
  /// Particles emitted so far: the next one's number for its random draws.
  std::uint32_t _emitted = 0;
};

}  // namespace engine
