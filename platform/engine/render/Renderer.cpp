// Renderer: the material copy on first use.
#include "platform/engine/render/Renderer.h"

namespace engine {

Material& Renderer::material() {
  if (!_ownsMaterial) {
    Material copy = sharedMaterial ? *sharedMaterial : Material();
    copy.SetName(copy.name() + " (Instance)");
    sharedMaterial = std::make_shared<Material>(std::move(copy));
    _ownsMaterial = true;
  }
  return *sharedMaterial;
}

}  // namespace engine
