// SkinnedMeshRenderer: a mesh bent by bones; here drawn as its mesh's box like any mesh renderer.
#pragma once

#include "platform/engine/render/MeshRenderer.h"

namespace engine {

class SkinnedMeshRenderer : public MeshRenderer {
 public:
  TOVAN_TYPE(SkinnedMeshRenderer, MeshRenderer)
};

}  // namespace engine
