// The enabling toggles.
#include "binding/toggles/ToggleEnableScript.h"

#include "platform/engine/GameObject.h"

namespace tovan {

namespace {

// Shared by the toggles below for each component type that has SetEnabled; an unset reference is
// skipped, so their fields are optional.
template <class T>
void Enable(const engine::Ref<T>& component, bool enabled) {
  if (component) component->SetEnabled(enabled);
}

}  // namespace

void ToggleScriptEnableMesh::Trigger(bool val) { Enable(meshRenderer, val); }

void ToggleScriptEnableMesh::LoadComponent() {
  meshRenderer = engine::Ref<engine::MeshRenderer>(GetComponent<engine::MeshRenderer>());
}

void ToggleScriptEnableComponent::Trigger(bool val) {
  Enable(img, val);
  Enable(spriteRenderer, val);
  Enable(text, val);
}

void ToggleEnableScript::Trigger(bool val) {
  for (const auto& behaviour : monoBehaviours) Enable(behaviour, val);
  for (const auto& collider : colliders) Enable(collider, val);
}

// Replaces the whole script list but leaves `colliders` as it was.
void ToggleEnableScript::LoadComponent() {
  const std::vector<engine::Behaviour*> scripts = gameObject()->GetComponents<engine::Behaviour>();
  monoBehaviours.clear();
  // Index 0 is passed over and index 1 taken, hence the test for more than one: an object with a
  // single script ends up with an empty list.
  if (scripts.size() > 1) monoBehaviours.emplace_back(scripts[1]);
}

}  // namespace tovan
