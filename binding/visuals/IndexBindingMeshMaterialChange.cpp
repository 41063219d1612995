// IndexBindingMeshMaterialChange: the skin by value.
#include "binding/visuals/IndexBindingMeshMaterialChange.h"

#include "binding/scripts/ListIndex.h"
#include "platform/core/Log.h"

namespace tovan {

void IndexBindingMeshMaterialChange::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  // ListIndex answers a negative number outside the list, so this member logs and returns instead
  // of raising the error. The base step has already taken the value by then.
  const int i = ListIndex(computedValue, materials.size());
  if (i < 0) {
    engine::Debug::LogError("out range", this);
    return;
  }
  const auto& material = materials[static_cast<std::size_t>(i)];
  if (meshRenderer) meshRenderer->sharedMaterial = material;
  if (meshRenderer2) meshRenderer2->sharedMaterial = material;
}

}  // namespace tovan
