// Renderer: the material copy on first use.
#include "platform/engine/render/Renderer.h"

namespace engine {

Material& Renderer::material() {
  if (!sharedMaterial || sharedMaterial != _instance.lock()) {
    Material copy = sharedMaterial ? *sharedMaterial : Material();
    copy.SetName(copy.name() + " (Instance)");
    sharedMaterial = std::make_shared<Material>(std::move(copy));
    _instance = sharedMaterial;
  }
  return *sharedMaterial;
}

}  // namespace engine
