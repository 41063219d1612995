// IndexBindingMaterialChange: the material picked by value.
#include "binding/scripts/IndexBindingMaterialChange.h"

#include <utility>

#include "binding/scripts/ListIndex.h"
#include "platform/engine/GameObject.h"

namespace tovan {

// The base keeps and forwards the computed value, then the index and all slots are checked, and
// only then are renderers changed.
void IndexBindingMaterialChange::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  // The value and the slots come from data: one outside its list is reported
  // before anything changes.
  const std::shared_ptr<engine::Material>& material =
      materials[CheckedListIndex("IndexBindingMaterialChange: material", computedValue, materials.size())];
  engine::Renderer* particles = ParticleRenderer();
  // ApplySlots indexes without a bounds check and relies on these three calls. They must all
  // precede the first assignment, or a slot missing on the last renderer would leave the others
  // already changed.
  CheckSlots(meshRenderer.Get());
  CheckSlots(skinnedMeshRenderer.Get());
  CheckSlots(particles);
  for (engine::Renderer* renderer : {static_cast<engine::Renderer*>(meshRenderer.Get()),
                                     static_cast<engine::Renderer*>(skinnedMeshRenderer.Get())}) {
    if (!renderer) continue;
    ApplySlots(*renderer, material);
    renderer->sharedMaterial = material;
  }
  if (particles) {
    ApplySlots(*particles, material);
    // SetMaterial takes a reference, so an empty list entry cannot go through it; such an entry
    // clears the shared material instead.
    if (material) {
      particles->SetMaterial(*material);
    } else {
      particles->sharedMaterial = nullptr;
    }
  }
}

engine::Renderer* IndexBindingMaterialChange::ParticleRenderer() const {
  // Looked up at each change, so a replaced `ps` is followed without further set-up.
  return ps ? ps->GetComponent<engine::Renderer>() : nullptr;
}

void IndexBindingMaterialChange::CheckSlots(const engine::Renderer* renderer) const {
  // An unset renderer passes, which lets the caller hand over all three without testing them.
  if (!renderer || otherIndex.empty()) return;
  const std::size_t slots = renderer->sharedMaterials().size();
  // Called for its error alone; the index it returns is not needed. With 2 slots, 0 and 1 pass and
  // 2 throws.
  for (int slot : otherIndex) CheckedListIndex("IndexBindingMaterialChange: material slot", slot, slots);
}

void IndexBindingMaterialChange::ApplySlots(engine::Renderer& renderer,
                                            const std::shared_ptr<engine::Material>& material) const {
  if (otherIndex.empty()) return;
  // A copy of the list is edited and handed back whole. Slots A, B, C with otherIndex {2} and
  // material M become A, B, M; the caller then sets the first one.
  std::vector<std::shared_ptr<engine::Material>> slots = renderer.sharedMaterials();
  for (int slot : otherIndex) slots[static_cast<std::size_t>(slot)] = material;
  renderer.SetSharedMaterials(std::move(slots));
}

void IndexBindingMaterialChange::LoadComponent() {
  // Cleared first, so an object with no plain mesh renderer ends with an empty field rather than
  // the earlier one.
  meshRenderer = {};
  for (auto* mesh : GetComponents<engine::MeshRenderer>()) {
    // The search can also return skinned renderers; without this test one of them could fill both
    // fields and be dressed twice.
    if (!dynamic_cast<engine::SkinnedMeshRenderer*>(mesh)) {
      meshRenderer = engine::Ref<engine::MeshRenderer>(mesh);
      break;
    }
  }
  skinnedMeshRenderer = engine::Ref<engine::SkinnedMeshRenderer>(GetComponent<engine::SkinnedMeshRenderer>());
  ps = engine::Ref<engine::ParticleSystem>(GetComponent<engine::ParticleSystem>());
}

}  // namespace tovan
