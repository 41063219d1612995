// MeshRenderer: a 3D object the host draws as its mesh's box, coloured by its material.
#pragma once

#include "platform/engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  TOVAN_TYPE(MeshRenderer, Renderer)

  /// The mesh's box in the object's local space; a unit cube until set.
  Bounds localBounds{Vector3::zero(), Vector3::one()};

  Bounds bounds() const override;
};

}  // namespace engine
