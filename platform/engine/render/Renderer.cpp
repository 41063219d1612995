// Renderer: the material copy on first use.
#include "platform/engine/render/Renderer.h"

#include <utility>

namespace engine {

Material& Renderer::material() {
  if (!_ownsMaterial) SetMaterial(sharedMaterial ? *sharedMaterial : Material());
  return *sharedMaterial;
}

void Renderer::SetMaterial(const Material& source) {
  Material copy = source;
  copy.SetName(copy.name() + " (Instance)");
  sharedMaterial = std::make_shared<Material>(std::move(copy));
  _ownsMaterial = true;
}

std::vector<std::shared_ptr<Material>> Renderer::sharedMaterials() const {
  std::vector<std::shared_ptr<Material>> slots{sharedMaterial};
  slots.insert(slots.end(), _moreMaterials.begin(), _moreMaterials.end());
  return slots;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  sharedMaterial = materials.empty() ? nullptr : materials.front();
  _ownsMaterial = false;
  _moreMaterials.assign(materials.begin() + (materials.empty() ? 0 : 1), materials.end());
}

}  // namespace engine
