// Drawing orders: the order members of the int binding, the order toggles and the renderers bound to follow them.
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "binding/toggles/ToggleScriptOrderChange.h"
#include "binding/visuals/IndexBindingOrderChange.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/SortingLayer.h"
#include "tests/support/EngineFixture.h"

namespace bindingtest {

// The fixture registers Board and then Top behind the built-in Default, which gives Top the layer
// value 2 that a later check reads. The shadow renderer is never written by a test directly: it
// changes through bind, so its order shows whether a component passed its change on.
class SortingBindings : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::SortingLayer::Add("Board");
    engine::SortingLayer::Add("Top");
    engine::GameObject* object = engine::GameObject::Create("Car");
    renderer = object->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* shadowObject = engine::GameObject::Create("Shadow");
    shadow = shadowObject->AddComponent<engine::SpriteRenderer>();
    bind = shadowObject->AddComponent<tovan::BindSortingOrder>();
    bind->Load();
  }
  engine::SpriteRenderer* renderer = nullptr;
  engine::SpriteRenderer* shadow = nullptr;
  tovan::BindSortingOrder* bind = nullptr;
};

// The value is an index into orders. The chosen pair goes to the renderer, then each bind puts its
// own renderer on the same layer, one order higher by default.
TEST_F(SortingBindings, OrdersFollowTheValueAndTheBindsFollowTheRenderer) {
  auto* order = renderer->gameObject()->AddComponent<tovan::IndexBindingOrderChange>();
  order->render = renderer;
  order->orders = {{0, "Default"}, {5, "Board"}, {2, "Top"}};
  // The empty second entry stands for a slot nobody filled; OnChanged has to pass over it.
  order->binds = {bind, {}};
  struct Case {
    int v, order;
    const char* layer;
  };
  // Value 1 picks {5, "Board"}, so the renderer gets 5 and the shadow 6. The case for value 0
  // comes last because the check after the throw relies on the order 0 it leaves.
  for (const Case& c : {Case{1, 5, "Board"}, Case{2, 2, "Top"}, Case{0, 0, "Default"}}) {
    order->OnChanged(c.v);
    EXPECT_EQ(renderer->sortingOrder, c.order) << c.v;
    EXPECT_EQ(renderer->sortingLayerName, c.layer) << c.v;
    EXPECT_EQ(shadow->sortingOrder, c.order + 1) << c.v;
    EXPECT_EQ(shadow->sortingLayerName, c.layer) << c.v;
  }
  // Index 3 is one past the three entries. The throw comes before the renderer is touched, so it
  // keeps 0.
  EXPECT_THROW(order->OnChanged(3), std::out_of_range);
  EXPECT_EQ(renderer->sortingOrder, 0);

  auto* sorting = renderer->gameObject()->AddComponent<tovan::IndexBindingSortingOrder>();
  sorting->target = renderer;
  sorting->orderInLayers = {{7, "Top"}};
  sorting->OnChanged(0);
  EXPECT_EQ(sorting->GetCurrentSortOrder(), 7);
  EXPECT_EQ(sorting->GetCurrentSortLayerOrder(), 2);
  // The bind adds its own offset to the order it is handed: 7 + 3 = 10.
  bind->add = 3;
  sorting->ApplyToOther(*bind);
  EXPECT_EQ(shadow->sortingOrder, 10);

  // The second argument is the layer id. The order 1 passed with it is dropped too, so the shadow
  // stays at 10.
  bind->Change(1, 9);
  EXPECT_EQ(shadow->sortingOrder, 10) << "an unknown layer id changes nothing";
  EXPECT_TRUE(log().Contains("no sorting layer 9"));
}

TEST_F(SortingBindings, OrderTogglesPickTheOnOrTheOffPair) {
  auto* change = renderer->gameObject()->AddComponent<tovan::ToggleScriptOrderChange>();
  change->LoadComponent();
  change->sortOrderOnOff = {4, 1};
  change->layerOrderOn = {"Top", "Board"};
  change->binds = {bind};
  auto* sort = engine::GameObject::Create("Flag")->AddComponent<tovan::ToggleScriptSortOrder>();
  // No renderer is assigned to the toggle by hand, so this one has to be on the same object before
  // LoadComponent runs.
  auto* flag = sort->gameObject()->AddComponent<engine::SpriteRenderer>();
  sort->LoadComponent();
  sort->orderInLayersOn = {9, "Top"};
  sort->orderInLayersOff = {3, "Default"};
  struct Case {
    bool value;
    int order;
    const char* layer;
    int flagOrder;
  };
  // On takes the first of each pair and off the second: true gives 4 on Top and puts the shadow at
  // 5, false gives 1 on Board and puts it at 2.
  for (const Case& c : {Case{true, 4, "Top", 9}, Case{false, 1, "Board", 3}}) {
    change->OnChanged(c.value);
    sort->OnChanged(c.value);
    EXPECT_EQ(renderer->sortingOrder, c.order) << c.value;
    EXPECT_EQ(renderer->sortingLayerName, c.layer) << c.value;
    EXPECT_EQ(shadow->sortingOrder, c.order + 1) << c.value;
    EXPECT_EQ(shadow->sortingLayerName, c.layer) << c.value;
    EXPECT_EQ(flag->sortingOrder, c.flagOrder) << c.value;
  }
}

}  // namespace bindingtest
