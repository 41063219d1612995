// Renderer: the material copy on first use.
#include "platform/engine/render/Renderer.h"

#include <utility>

namespace engine {

Material& Renderer::material() {
  // Another material assigned to sharedMaterial no longer matches the weak pointer and is copied
  // anew. Null is tested first, because an empty lock() would equal it.
  if (!sharedMaterial || sharedMaterial != _instance.lock()) SetMaterial(sharedMaterial ? *sharedMaterial : Material());
  return *sharedMaterial;
}

void Renderer::SetMaterial(const Material& source) {
  // The source may be the shared material itself, so the new name goes to a copy and other
  // renderers keep theirs unchanged.
  Material copy = source;
  copy.SetName(copy.name() + " (Instance)");
  sharedMaterial = std::make_shared<Material>(std::move(copy));
  _instance = sharedMaterial;
}

std::vector<std::shared_ptr<Material>> Renderer::sharedMaterials() const {
  std::vector<std::shared_ptr<Material>> slots{sharedMaterial};
  slots.insert(slots.end(), _moreMaterials.begin(), _moreMaterials.end());
  return slots;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  sharedMaterial = materials.empty() ? nullptr : materials.front();
  // An empty list has no first element to skip; begin() + 1 would then run past its end.
  _moreMaterials.assign(materials.begin() + (materials.empty() ? 0 : 1), materials.end());
}

}  // namespace engine
