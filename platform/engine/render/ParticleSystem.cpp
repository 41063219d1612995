// ParticleSystem: emission, movement, ageing and the play state. The particle store is sized once for
// maxParticles, so a playing effect's frames allocate nothing.
#include "platform/engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

namespace engine {
namespace {

/// A well-mixed 32-bit hash (the "lowbias32" mixer): neighbouring inputs give unrelated outputs.
std::uint32_t MixBits(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

/// Uniform in [0, 1), from the top 24 bits.
float UnitFloat(std::uint32_t bits) { return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f); }

/// A particle's own draws, one after another from its seed.
class Draws {
 public:
  explicit Draws(std::uint32_t seed) : _state(seed) {}
  // The constant is added before mixing because MixBits(0) is 0: without it a zero seed would give
  // zeros for ever.
  float Next() { return UnitFloat(_state = MixBits(_state + 0x9e3779b9U)); }

 private:
  std::uint32_t _state;
};

/// A direction of unit length: uniform over the sphere, or over the circle in the x-z plane.
Vector3 EmitDirection(ParticleSystemShapeType type, Draws& draws) {
  const float turn = 2.0f * Mathf::PI * draws.Next();
  if (type == ParticleSystemShapeType::Circle) return {std::cos(turn), 0.0f, std::sin(turn)};
  // A uniform height with the matching ring radius covers the sphere evenly; two uniform angles
  // would crowd the poles.
  const float height = 2.0f * draws.Next() - 1.0f;
  const float across = std::sqrt(std::max(1.0f - height * height, 0.0f));
  return {across * std::cos(turn), height, across * std::sin(turn)};
}

}  // namespace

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
    // A system that has ended its cycle but still has particles out counts as playing, so Play
    // does nothing until the last is gone. After Stop it starts again at once, beside any
    // particles left.
    if (system._playing || !system.isActiveAndEnabled()) return;
    system._playing = system._emitting = true;
    system._time = 0.0f;
    system._pending = 0.0f;
    // Comes before the burst, so that the burst does not have to grow the store.
    system.ReserveParticles();
    system.Emit(system.emission.burstCount);
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
  ForEach(withChildren, [stopBehavior](ParticleSystem& system) {
    system._playing = system._emitting = false;
    // Particles that are not cleared still move and age in Update, so IsAlive can be true while
    // isPlaying is false.
    if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) system._particles.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::ReserveParticles() {
  // A negative maxParticles would turn into a huge size in the cast, hence the floor of 0.
  _particles.reserve(static_cast<std::size_t>(std::max(main.maxParticles, 0)));
}

void ParticleSystem::OnEnable() {
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Emit(int count) {
  if (!emission.enabled) return;
  // A request beyond the free room is cut, not postponed: with a limit of 1000 and 995 out,
  // Emit(20) adds 5. A limit lowered below the current count gives no room.
  const int room = std::max(main.maxParticles - particleCount(), 0);
  for (int i = std::clamp(count, 0, room); i > 0; --i) _particles.push_back(Emitted());
}

ParticleSystem::Particle ParticleSystem::Emitted() {
  Particle particle;
  // Play does not reset the number, so a replay within a run brings new particles. Without the
  // inner mix, systems seeded 0 and 1 would emit the same particles in swapped pairs, as 0 ^ 1
  // equals 1 ^ 0.
  particle.randomSeed = MixBits(randomSeed ^ MixBits(_emitted++));
  particle.startColor = main.startColor;
  Draws draws(particle.randomSeed);
  // The order of the draws (size, speed, direction, distance) is part of the result: adding or
  // moving one changes the look of existing effects.
  particle.startSize = main.startSize.Evaluate(draws.Next());
  const float speed = main.startSpeed.Evaluate(draws.Next());
  if (!shape.enabled) {
    particle.velocity = Vector3(0.0f, 0.0f, speed);
    return particle;
  }
  const Vector3 direction = EmitDirection(shape.shapeType, draws);
  // The start lies along the direction of travel, so a positive speed carries the particle
  // straight away from the origin.
  particle.position = direction * (shape.radius * draws.Next());
  particle.velocity = direction * speed;
  return particle;
}

float ParticleSystem::LifeShare(const Particle& particle) const {
  // Without a positive lifetime a particle counts as fully lived, which also avoids dividing by
  // zero.
  return main.startLifetime > 0.0f ? Mathf::Clamp01(particle.age / main.startLifetime) : 1.0f;
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  if (!sizeOverLifetime.enabled) return particle.startSize;
  return particle.startSize * Mathf::Lerp(1.0f, sizeOverLifetime.endSize, LifeShare(particle));
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  if (!colorOverLifetime.enabled) return particle.startColor;
  const float hold = Mathf::Clamp01(colorOverLifetime.holdShare);
  // Rescales the life after the hold to 0..1: with a hold of 0.25, a particle at 0.625 of its life
  // is at 0.375 / 0.75 = 0.5. A hold of 1 never fades and would divide by zero.
  const float fading = hold < 1.0f ? (LifeShare(particle) - hold) / (1.0f - hold) : 0.0f;
  return particle.startColor * Color::Lerp(Color::white(), colorOverLifetime.endColor, fading);
}

void ParticleSystem::Update() {
  const float dt = main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (dt <= 0.0f) return;
  for (Particle& particle : _particles) {
    particle.age += dt;
    particle.position += particle.velocity * dt;
  }
  // Ageing and removal come before emission, so dead particles free their room and new ones are
  // first seen at age 0. The erase keeps the order, oldest first.
  std::erase_if(_particles, [this](const Particle& particle) { return particle.age >= main.startLifetime; });
  if (_emitting) {
    _time += dt;
    // One long frame may span several cycles: with a duration of 1, a time of 2.75 gives two
    // bursts and leaves 0.75. A duration of 0 would never leave this loop, so it is excluded.
    while (main.loop && main.duration > 0.0f && _time >= main.duration) {
      _time -= main.duration;
      Emit(emission.burstCount);
    }
    _pending += emission.rateOverTime * dt;
    auto count = static_cast<int>(_pending);
    // The fraction is carried over: a rate of 4 with frames of 0.0625 s adds 0.25 each, one
    // particle every fourth frame. The whole part is taken off even when Emit has no room, so no
    // backlog builds up.
    _pending -= static_cast<float>(count);
    Emit(count);
    // Checked after emitting, so the frame that ends the cycle still gives its share.
    if (!main.loop && _time >= main.duration) _emitting = false;
  }
  if (_playing && !_emitting && _particles.empty()) _playing = false;
}

}  // namespace engine
