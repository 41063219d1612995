// The material member of the int binding family: the value picks the renderers' material after the base mapping
// and forwarding, in their first slot and the listed ones; a value or a slot outside its list is an out-of-range
// error that leaves every renderer alone.
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "binding/scripts/IndexBindingMaterialChange.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/support/EngineFixture.h"

namespace bindingtest {

// One object carries a renderer showing the start material and a binding with three other
// materials. Because start is not in the binding's list, a renderer that still shows it has not
// been touched.
class MaterialChange : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    testkit::EngineFixture::SetUp();
    engine::GameObject* object = engine::GameObject::Create("Car");
    renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->sharedMaterial = start;
    binding = object->AddComponent<tovan::IndexBindingMaterialChange>();
    for (int i = 0; i < 3; ++i) binding->materials.push_back(std::make_shared<engine::Material>());
    // The binding finds its renderer here, so the call has to come after the renderer was added to
    // the same object.
    binding->LoadComponent();
  }

  std::shared_ptr<engine::Material> start = std::make_shared<engine::Material>();
  engine::MeshRenderer* renderer = nullptr;
  tovan::IndexBindingMaterialChange* binding = nullptr;
};

TEST_F(MaterialChange, TheComputedValuePicksTheSharedMaterialAndIsForwarded) {
  ASSERT_FALSE(binding->IsNoComponent());
  Shown* computed = engine::GameObject::Create("Forward")->AddComponent<Shown>();
  binding->sharedSetting.othersComputed = {computed};
  struct Case {
    int raw, add, material;
  };
  // The index is the raw value plus add, so raw 1 with add 1 picks material 2. The forwarded value
  // and LastComputed are that same index, not the raw value.
  for (const Case& c : {Case{0, 0, 0}, Case{2, 0, 2}, Case{0, 1, 1}, Case{1, 1, 2}}) {
    binding->sharedSetting.add = c.add;
    binding->OnChanged(c.raw);
    EXPECT_EQ(renderer->sharedMaterial, binding->materials[static_cast<std::size_t>(c.material)])
        << "raw " << c.raw << " + " << c.add;
    EXPECT_EQ(binding->LastComputed(), c.material);
    EXPECT_EQ(computed->values.back(), c.material);
  }
  EXPECT_EQ(binding->Size(), 3);
}

TEST_F(MaterialChange, AValueOutsideTheListIsAnOutOfRangeErrorThatLeavesTheRendererAlone) {
  // Valid indices are 0 to 2, so these are the nearest values outside on both sides.
  for (int value : {-1, 3}) {
    EXPECT_THROW(binding->OnChanged(value), std::out_of_range) << value;
    EXPECT_EQ(renderer->sharedMaterial, start) << value;
  }
}

TEST_F(MaterialChange, WithoutARendererItKeepsTheValueAndChangesNothing) {
  // Only the binding's reference is cleared; the renderer still sits on the object. OnChanged does
  // not look it up again, so the renderer keeps its start material.
  binding->meshRenderer = {};
  EXPECT_TRUE(binding->IsNoComponent());
  binding->OnChanged(1);
  EXPECT_EQ(binding->LastComputed(), 1);
  EXPECT_EQ(renderer->sharedMaterial, start);
}

/// A car with a body and a skinned driver, and exhaust particles drawn by a renderer of their own, each renderer
/// with three material slots.
class MaterialChangeEveryRenderer : public MaterialChange {
 protected:
  // The base set-up loaded the components before the skinned renderer existed, so they are loaded
  // again here. The particles live on another object and are assigned by hand, after the load,
  // because LoadComponent takes a particle system from the binding's own object.
  void SetUp() override {
    MaterialChange::SetUp();
    skinned = binding->gameObject()->AddComponent<engine::SkinnedMeshRenderer>();
    engine::GameObject* exhaust = engine::GameObject::Create("Exhaust");
    particles = exhaust->AddComponent<engine::ParticleSystem>();
    particleRenderer = exhaust->AddComponent<engine::MeshRenderer>();
    binding->LoadComponent();
    binding->ps = particles;
    // Three filled slots per renderer make slots 1 and 2 valid targets for otherIndex.
    for (engine::Renderer* r : Renderers()) r->SetSharedMaterials({start, start, start});
  }
  std::vector<engine::Renderer*> Renderers() const { return {renderer, skinned, particleRenderer}; }

  engine::SkinnedMeshRenderer* skinned = nullptr;
  engine::ParticleSystem* particles = nullptr;
  engine::MeshRenderer* particleRenderer = nullptr;
};

TEST_F(MaterialChangeEveryRenderer, TheSetUpFindsEachRendererOfItsKind) {
  auto* own = binding->gameObject()->AddComponent<engine::ParticleSystem>();
  // The load replaces the exhaust particles assigned in the set-up with the system now on the
  // binding's own object.
  binding->LoadComponent();
  EXPECT_EQ(binding->meshRenderer.Get(), renderer) << "the mesh that is not skinned";
  EXPECT_EQ(binding->skinnedMeshRenderer.Get(), skinned);
  EXPECT_EQ(binding->ps.Get(), own);
  binding->meshRenderer = {};
  binding->skinnedMeshRenderer = {};
  // One remaining target is enough; IsNoComponent turns true only once the mesh, the skinned mesh
  // and the particles are all cleared.
  EXPECT_FALSE(binding->IsNoComponent()) << "the particles are left";
  binding->ps = {};
  EXPECT_TRUE(binding->IsNoComponent());
}

TEST_F(MaterialChangeEveryRenderer, EachRendererTakesTheMaterialInItsFirstAndListedSlots) {
  struct Case {
    std::vector<int> otherIndex;
    std::vector<bool> changed;  // slots 0, 1, 2
  };
  // Slot 0 changes in each row, even with an empty list, and otherIndex adds to it: {2} changes
  // slots 0 and 2 and leaves slot 1 alone.
  const Case cases[] = {{{}, {true, false, false}}, {{2}, {true, false, true}}, {{1, 2}, {true, true, true}}};
  for (const Case& c : cases) {
    // The cases share the renderers, so slots changed by the previous case are put back first.
    for (engine::Renderer* r : Renderers()) r->SetSharedMaterials({start, start, start});
    binding->otherIndex = c.otherIndex;
    binding->OnChanged(1);
    const auto& picked = binding->materials[1];
    for (engine::Renderer* r : {static_cast<engine::Renderer*>(renderer), static_cast<engine::Renderer*>(skinned)}) {
      const auto slots = r->sharedMaterials();
      for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(slots[i], c.changed[i] ? picked : start) << r->name() << " " << i;
    }
    // The particles' renderer takes a copy of its own in the first slot.
    const auto slots = particleRenderer->sharedMaterials();
    EXPECT_NE(slots[0], picked);
    EXPECT_EQ(slots[0]->name(), picked->name() + " (Instance)");
    // Beyond the first slot the particles' renderer gets the shared material itself, like the
    // other renderers, and not a copy.
    for (std::size_t i = 1; i < 3; ++i) EXPECT_EQ(slots[i], c.changed[i] ? picked : start) << "particles " << i;
  }
}

TEST_F(MaterialChangeEveryRenderer, ASlotARendererDoesNotHaveChangesNoRenderer) {
  // Only the skinned renderer lacks slot 2. The other two could take the material, and even slot 0
  // is valid on all three, so checking slots while already writing would leave some renderers
  // changed when the error is thrown.
  skinned->SetSharedMaterials({start});
  binding->otherIndex = {2};
  EXPECT_THROW(binding->OnChanged(1), std::out_of_range);
  for (engine::Renderer* r : Renderers()) {
    for (const auto& slot : r->sharedMaterials()) EXPECT_EQ(slot, start) << r->name();
  }
}

TEST_F(MaterialChangeEveryRenderer, TheSetUpOfTheForwardListsTakesTheSiblings) {
  Shown* sibling = binding->gameObject()->AddComponent<Shown>();
  // The first call fills others and the second othersComputed. Each list holds just the sibling,
  // so the binding does not forward to itself.
  binding->LoadOther1();
  binding->LoadOther2();
  ASSERT_EQ(binding->sharedSetting.others.size(), 1u);
  EXPECT_EQ(binding->sharedSetting.others[0].Get(), sibling);
  ASSERT_EQ(binding->sharedSetting.othersComputed.size(), 1u);
  EXPECT_EQ(binding->sharedSetting.othersComputed[0].Get(), sibling);
  binding->OnChanged(2);
  // With no mapping set, raw and computed are both 2, so the sibling shows 2 once for each list.
  EXPECT_EQ(sibling->values, (std::vector<int>{2, 2})) << "the raw and the computed value";
}

}  // namespace bindingtest
