// ParticlePainter: the particles of a playing effect as flat figures: discs, sparks, or the icon its material
// names (coins, stars, faces), each at its size and in its colour of the moment.
#pragma once

#include "app/host/IconPainter.h"
#include "app/host/Painter.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/ParticleSystemRenderer.h"

namespace tovan::host {

/// What is drawn, and how, for a ParticleSystemRenderer beside a ParticleSystem:
/// - each live particle where the system has moved it (in the system's object's space), oldest first;
/// - its colour is the particle's colour over its life times the renderer's material colour, alpha included;
/// - Billboard: the icon the material's name stands for (IconPainter::Named: a "coin" material makes coins), else a
///   disc, as wide on the screen as the particle's size; a star spins with its seed and age;
/// - Stretch: a spark, a stroke as wide as the particle from its place back along its velocity, as long as
///   lengthScale sizes plus the ground covered in velocityScale seconds.
/// A particle whose place lies behind the camera's near plane is left out.
class ParticlePainter {
 public:
  explicit ParticlePainter(Painter& painter) : _painter(painter), _icons(painter) {}

  void Draw(const engine::ParticleSystemRenderer& renderer, const engine::Camera& camera);

 private:
  Painter& _painter;
  IconPainter _icons;
};

}  // namespace tovan::host
