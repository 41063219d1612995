// IndexBindingMeshMaterialChange: the int binding member that dresses a skinned mesh and a second mesh in the
// material its value picks, as a driver takes on a skin.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/render/Material.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class IndexBindingMeshMaterialChange : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingMeshMaterialChange, IndexBindingScript)

  engine::Ref<engine::SkinnedMeshRenderer> meshRenderer;
  engine::Ref<engine::MeshRenderer> meshRenderer2;
  std::vector<std::shared_ptr<engine::Material>> materials;

  /// Base, then materials[v] on both renderers; a value outside the list logs "out range" and changes nothing.
  void OnValueChanged(int computedValue) override;
  int Size() const override { return static_cast<int>(materials.size()); }
};

}  // namespace tovan
