// ParticlePainter: each particle projected through the camera, its size measured across the camera's right.
#include "app/host/ParticlePainter.h"

#include <algorithm>
#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"

namespace tovan::host {
namespace {

using engine::Vector2;
using engine::Vector3;

/// Radians a spinning particle turns per second, either way by its seed.
constexpr float kSpinPerSecond = 3.0f;

// Projects a world point to screen pixels, giving nothing when its depth, screen.z, is nearer than
// the near plane. Callers must test the result before using it.
std::optional<Vector2> SeenAt(const engine::Camera& camera, Vector3 world) {
  const Vector3 screen = camera.WorldToScreenPoint(world);
  if (screen.z < camera.nearClipPlane) return std::nullopt;
  return Vector2(screen.x, screen.y);
}

}  // namespace

// Does nothing without a ParticleSystem on the same object. Each particle becomes a spark, a disc
// or an icon, and the render mode is tested first, so a Stretch renderer draws sparks even when
// its material names an icon.
void ParticlePainter::Draw(const engine::ParticleSystemRenderer& renderer, const engine::Camera& camera) {
  const engine::ParticleSystem* system = renderer.GetComponent<engine::ParticleSystem>();
  if (!system) return;
  const engine::Transform& placement = *renderer.transform();
  const engine::Color tint = renderer.sharedMaterial ? renderer.sharedMaterial->color() : engine::Color::white();
  const std::optional<Icon> named =
      renderer.sharedMaterial ? IconPainter::Named(renderer.sharedMaterial->name()) : std::nullopt;
  // Decided once for the whole system, outside the loop over its particles.
  const bool drawsIcon = named.has_value();
  // Coin only fills the value when no icon is named; drawsIcon is false then, so it is not drawn.
  const Icon icon = named.value_or(Icon::Coin);
  const bool spark = renderer.renderMode == engine::ParticleSystemRenderMode::Stretch;
  const Vector3 right = camera.transform()->right();
  for (const engine::ParticleSystem::Particle& particle : system->particles()) {
    const Vector3 at = placement.TransformPoint(particle.position);
    const std::optional<Vector2> centre = SeenAt(camera, at);
    if (!centre) continue;
    const float size = system->SizeOf(particle);
    // Projecting a second point half a size along the camera's right turns the world size into a
    // pixel radius at this particle's own depth.
    const std::optional<Vector2> rim = SeenAt(camera, at + right * (size * 0.5f));
    if (!rim) continue;
    const float radius = Vector2::Distance(*centre, *rim);
    const engine::Color color = system->ColorOf(particle) * tint;
    if (spark) {
      // A resting particle has no direction to normalize, so its heading is zero and the spark's
      // tail falls on its head.
      const Vector3 heading =
          particle.velocity.sqrMagnitude() > 0.0f ? particle.velocity.normalized() : Vector3::zero();
      // Worked out in the system's space, then transformed like the head. With size 0.2,
      // lengthScale 2, speed 3 and velocityScale 0.1 the tail lies 0.4 + 0.3 = 0.7 units behind.
      const Vector3 back =
          particle.position - heading * (size * renderer.lengthScale) - particle.velocity * renderer.velocityScale;
      if (const std::optional<Vector2> tail = SeenAt(camera, placement.TransformPoint(back)))
        _painter.Line(*tail, *centre, std::max(radius * 2.0f, 1.0f), color);
      continue;
    }
    if (!drawsIcon) {
      _painter.Disc(*centre, radius, color);
      continue;
    }
    // The seed's lowest bit picks the direction, so it stays the same for the particle's whole
    // life. A star aged 0.5 seconds has turned 1.5 radians.
    const float spinWay = (particle.randomSeed & 1U) ? 1.0f : -1.0f;
    const float turn = icon == Icon::Star ? spinWay * kSpinPerSecond * particle.age : 0.0f;
    _icons.Draw(icon, *centre, radius, color, turn);
  }
}

}  // namespace tovan::host
