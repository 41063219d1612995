// IndexBindingMaterialChange: the material picked by value.
#include "binding/scripts/IndexBindingMaterialChange.h"

#include "binding/scripts/ListIndex.h"
#include "platform/engine/GameObject.h"

namespace tovan {

void IndexBindingMaterialChange::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  // The value comes from level data: one outside the list is reported, not read past the end.
  const std::size_t i = CheckedListIndex("IndexBindingMaterialChange: material", computedValue, materials.size());
  if (meshRenderer) meshRenderer->sharedMaterial = materials[i];
}

void IndexBindingMaterialChange::LoadComponent() {
  meshRenderer = engine::Ref<engine::MeshRenderer>(gameObject()->GetComponent<engine::MeshRenderer>());
}

}  // namespace tovan
