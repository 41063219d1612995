// MaterialPropertySetterToggleScript: the materials and the property.
#include "animation/effects/MaterialPropertySetterToggleScript.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace tovan {

void MaterialPropertySetterToggleScript::LoadComponent() {
  spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
}

void MaterialPropertySetterToggleScript::Trigger(bool isOn) {
  const std::shared_ptr<engine::Material>& material = isOn ? defaultMaterial : grayMaterial;
  if (spriteRenderer) spriteRenderer->sharedMaterial = material;
  for (const auto& other : otherRenderers) {
    if (other) other->sharedMaterial = material;
  }
  // The own renderer's copy of the material just set, so the shared material stays as it is.
  if (spriteRenderer) {
    spriteRenderer->material().SetFloat(nameOfP, static_cast<float>(isOn ? onValue : offValue) / 100.0f);
  }
}

}  // namespace tovan
