// IndexBindingMaterialChange: the int binding member that dresses renderers in
// the material its value picks, as a vehicle takes on its level colour: a mesh,
// a skinned mesh and a particle system's renderer, each in its first material
// slot and in the further slots listed.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class IndexBindingMaterialChange : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingMaterialChange, IndexBindingScript)

  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
  /// Its renderer (on the same object) takes a copy of the material as its own.
  engine::Ref<engine::ParticleSystem> ps;
  /// Indexed by the computed value.
  std::vector<std::shared_ptr<engine::Material>> materials;
  /// Further material slots of each renderer that take the material too.
  std::vector<int> otherIndex;
  /// A developer button.
  int testLoad123 = 0;

  /// Base, then every set renderer shows `materials[v]`. A value outside the
  /// list, or a slot of `otherIndex` that a renderer does not have, is an
  /// out-of-range error that leaves every renderer as it was.
  void OnValueChanged(int computedValue) override;
  int Size() const override { return static_cast<int>(materials.size()); }
  /// Set-up: the mesh renderer, the skinned mesh renderer and the particle
  /// system of the same object.
  void LoadComponent() override;
  bool IsNoComponent() const override { return !meshRenderer && !skinnedMeshRenderer && !ps; }
  /// Set-up: raw values to every sibling binding (LoadOther), and computed ones
  /// (LoadOtherCompute).
  void LoadOther1() { LoadOther(); }
  void LoadOther2() { LoadOtherCompute(); }

 private:
  engine::Renderer* ParticleRenderer() const;
  /// Every slot of `otherIndex` lies within `renderer`'s slots (an out-of-range
  /// error otherwise).
  void CheckSlots(const engine::Renderer* renderer) const;
  void ApplySlots(engine::Renderer& renderer, const std::shared_ptr<engine::Material>& material) const;
};

}  // namespace tovan
