// ParticleSystemRenderer: the bounds of its system's particles in world space.
#include "platform/engine/render/ParticleSystemRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/ParticleSystem.h"

namespace engine {

Bounds ParticleSystemRenderer::bounds() const {
  const Transform& placement = *transform();
  Bounds box(placement.position(), Vector3::zero());
  const ParticleSystem* system = GetComponent<ParticleSystem>();
  if (!system || system->particles().empty()) return box;
  // Starts again from a particle, not from the object, so the box does not stretch back to a place
  // the particles have left.
  box = Bounds(placement.TransformPoint(system->particles().front().position), Vector3::zero());
  for (const ParticleSystem::Particle& particle : system->particles()) {
    const float size = system->SizeOf(particle);
    // Only the centre goes through the transform. The size is already in world units, so the
    // object's scale spreads the particles without enlarging them.
    box.Encapsulate(Bounds(placement.TransformPoint(particle.position), Vector3(size, size, size)));
  }
  return box;
}

}  // namespace engine
