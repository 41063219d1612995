// The material member of the int binding family: the value picks the renderer's shared material after the base
// mapping and forwarding, and a value outside the list is an out-of-range error that leaves the renderer alone.
#include "binding/scripts/IndexBindingMaterialChange.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/support/EngineFixture.h"

namespace bindingtest {

class MaterialChange : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    testkit::EngineFixture::SetUp();
    engine::GameObject* object = engine::GameObject::Create("Car");
    renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->sharedMaterial = start;
    binding = object->AddComponent<tovan::IndexBindingMaterialChange>();
    for (int i = 0; i < 3; ++i) binding->materials.push_back(std::make_shared<engine::Material>());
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
  for (int value : {-1, 3}) {
    EXPECT_THROW(binding->OnChanged(value), std::out_of_range) << value;
    EXPECT_EQ(renderer->sharedMaterial, start) << value;
  }
}

TEST_F(MaterialChange, WithoutARendererItKeepsTheValueAndChangesNothing) {
  binding->meshRenderer = {};
  EXPECT_TRUE(binding->IsNoComponent());
  binding->OnChanged(1);
  EXPECT_EQ(binding->LastComputed(), 1);
  EXPECT_EQ(renderer->sharedMaterial, start);
}

}  // namespace bindingtest
