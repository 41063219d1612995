// IndexBindingMaterialChange: the int binding member that dresses a renderer in the material its value picks, as a
// vehicle takes on its level colour.
#pragma once

#include <memory>
#include <vector>

#include "binding/scripts/IndexBindingScript.h"
#include "platform/engine/Ref.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"

namespace tovan {

class IndexBindingMaterialChange : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingMaterialChange, IndexBindingScript)

  engine::Ref<engine::MeshRenderer> meshRenderer;
  /// Indexed by the computed value.
  std::vector<std::shared_ptr<engine::Material>> materials;

  /// Base, then the renderer (when set) shares `materials[v]`; a value outside the list is an out-of-range error
  /// that leaves the renderer as it was.
  void OnValueChanged(int computedValue) override;
  int Size() const override { return static_cast<int>(materials.size()); }
  /// Set-up: the mesh renderer of the same object.
  void LoadComponent() override;
  bool IsNoComponent() const override { return !meshRenderer; }
};

}  // namespace tovan
