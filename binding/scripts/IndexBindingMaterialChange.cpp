// IndexBindingMaterialChange: the material picked by value.
#include "binding/scripts/IndexBindingMaterialChange.h"

#include <stdexcept>
#include <string>

#include "platform/engine/GameObject.h"

namespace tovan {

void IndexBindingMaterialChange::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  // The value comes from level data: one outside the list is reported, not read past the end.
  if (computedValue < 0 || computedValue >= Size())
    throw std::out_of_range("IndexBindingMaterialChange: material " + std::to_string(computedValue) + " of " +
                            std::to_string(Size()));
  if (meshRenderer) meshRenderer->sharedMaterial = materials[static_cast<std::size_t>(computedValue)];
}

void IndexBindingMaterialChange::LoadComponent() {
  meshRenderer = engine::Ref<engine::MeshRenderer>(gameObject()->GetComponent<engine::MeshRenderer>());
}

}  // namespace tovan
