// MeshRenderer: world bounds.
#include "platform/engine/render/MeshRenderer.h"

#include "platform/engine/Transform.h"

namespace engine {

Bounds MeshRenderer::bounds() const { return Bounds::Transformed(transform()->localToWorldMatrix(), localBounds); }

}  // namespace engine
