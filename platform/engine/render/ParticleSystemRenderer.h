// ParticleSystemRenderer: how the host draws the particles of the ParticleSystem on the same object.
#pragma once

#include "platform/engine/render/Renderer.h"

namespace engine {

enum class ParticleSystemRenderMode {
  /// Each particle a flat figure facing the camera, chosen by the material's name.
  Billboard,
  /// Each particle a streak along its velocity: a spark.
  Stretch,
};

/// The particles take the material's colour times their own; without a ParticleSystem beside it, nothing is drawn.
class ParticleSystemRenderer : public Renderer {
 public:
  TOVAN_TYPE(ParticleSystemRenderer, Renderer)

  ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
  /// A streak's length: this many particle sizes, plus the ground its velocity covers in `velocityScale` seconds.
  float lengthScale = 2.0f;
  float velocityScale = 0.0f;

  /// The box around the live particles (a point at the object when there are none).
  Bounds bounds() const override;
};

}  // namespace engine
