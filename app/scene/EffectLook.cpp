// EffectLook: one burst of particles per part of an effect, fading as it ends.
#include "app/scene/EffectLook.h"

#include <memory>
#include <string>

#include "platform/engine/render/Material.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/ParticleSystemRenderer.h"

namespace Mobrix::EffectLook {
namespace {

using engine::Color;
using engine::ParticleSystem;

/// Over the vehicles and the walker, whose bodies stand nearer the camera than the ground the effects start on.
constexpr int kOverFigures = 10;
/// Particles fade out over the second half of their lives.
constexpr float kHoldShare = 0.5f;

/// One burst of the look: how many, how long, how fast and how large, in which colour and drawn how.
struct Burst {
  const char* name;
  int count;
  float lifetimeSeconds;
  ParticleSystem::MinMaxCurve speed;
  ParticleSystem::MinMaxCurve size;
  Color color;
  engine::ParticleSystemShapeType shape;
  /// The material's name: the icon a billboard particle is drawn as (none: a disc).
  const char* figure;
  engine::ParticleSystemRenderMode mode = engine::ParticleSystemRenderMode::Billboard;
  /// The size at the end of the life, as a share of the start size.
  float endSize = 1.0f;
};

void AddBurst(engine::GameObject& root, const Burst& burst) {
  engine::GameObject* part = engine::GameObject::Create(burst.name, root.transform());
  auto* system = part->AddComponent<ParticleSystem>();
  system->main.duration = burst.lifetimeSeconds;
  system->main.loop = false;
  system->main.startLifetime = burst.lifetimeSeconds;
  system->main.startSpeed = burst.speed;
  system->main.startSize = burst.size;
  system->main.startColor = burst.color;
  system->main.maxParticles = burst.count;
  system->emission.rateOverTime = 0.0f;
  system->emission.burstCount = burst.count;
  system->shape.shapeType = burst.shape;
  system->shape.radius = 0.15f;
  system->sizeOverLifetime.enabled = burst.endSize != 1.0f;
  system->sizeOverLifetime.endSize = burst.endSize;
  system->colorOverLifetime.enabled = true;
  system->colorOverLifetime.endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
  system->colorOverLifetime.holdShare = kHoldShare;
  system->ReserveParticles();
  auto* renderer = part->AddComponent<engine::ParticleSystemRenderer>();
  renderer->renderMode = burst.mode;
  renderer->velocityScale = 0.04f;
  renderer->sortingOrder = kOverFigures;
  renderer->sharedMaterial = std::make_shared<engine::Material>(burst.figure);
}

using Shape = engine::ParticleSystemShapeType;
using Mode = engine::ParticleSystemRenderMode;

}  // namespace

void Dress(engine::GameObject& root, EffectEnum effect) {
  switch (effect) {
    case EffectEnum::Crash:
      AddBurst(root,
               {"Sparks", 16, 0.45f, {4.0f, 7.0f}, 0.1f, {1.0f, 0.62f, 0.15f}, Shape::Sphere, "spark", Mode::Stretch});
      AddBurst(root, {"Stars", 5, 0.7f, {1.5f, 2.5f}, {0.45f, 0.6f}, {1.0f, 0.95f, 0.55f}, Shape::Circle, "star"});
      return;
    case EffectEnum::Collide:
      AddBurst(root, {"Puff",
                      8,
                      0.4f,
                      {0.8f, 1.6f},
                      {0.25f, 0.4f},
                      {0.92f, 0.92f, 0.95f, 0.9f},
                      Shape::Circle,
                      "puff",
                      Mode::Billboard,
                      1.6f});
      return;
    case EffectEnum::AddCoinInScene:
      AddBurst(root, {"Coins",
                      6,
                      0.8f,
                      {1.2f, 2.2f},
                      {0.45f, 0.6f},
                      {1.0f, 0.8f, 0.2f},
                      Shape::Circle,
                      "coin",
                      Mode::Billboard,
                      0.7f});
      return;
    case EffectEnum::Emoji:
      // Still, over the vehicle the effect follows.
      AddBurst(root, {"Face", 1, 0.95f, 0.0f, 0.9f, {1.0f, 0.84f, 0.25f}, Shape::Sphere, "face"});
      return;
    default:
      return;
  }
}

}  // namespace Mobrix::EffectLook
