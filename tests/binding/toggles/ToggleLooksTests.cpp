// The toggle members that switch a look, the pointer, a layer or an action with the effective value.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "binding/toggles/ToggleBlockRaycast.h"
#include "binding/toggles/ToggleLayerChange.h"
#include "binding/toggles/ToggleScriptGameAction.h"
#include "binding/toggles/ToggleScriptSpriteChange.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/support/EngineFixture.h"

namespace bindingtest {

// Puts toggles on small objects, calls OnChanged directly and checks the widget, layer or event
// that each one drives. The looks share one loop, because colour, sprite, material and text must
// all follow the value after the reverse flag is applied. The other tests deal with what lies
// beyond a plain switch: missing references, unknown layer names, and actions that stay silent on
// one side. Where LoadComponent is called, it comes after the components it has to find were
// added.
class ToggleLooks : public testkit::EngineFixture {
 protected:
  // The object is made through RectTransform, so it has a rectangle, unlike the objects that come
  // straight from GameObject::Create.
  engine::GameObject* Widget(const char* name = "Widget") {
    return engine::ui::RectTransform::Create(name)->gameObject();
  }
};

TEST_F(ToggleLooks, LooksFollowTheEffectiveValue) {
  engine::GameObject* object = Widget();
  auto* image = object->AddComponent<engine::ui::Image>();
  auto* other = Widget("Other")->AddComponent<engine::ui::Image>();
  auto* renderer = engine::GameObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
  auto* mesh = object->AddComponent<engine::MeshRenderer>();
  auto* color = object->AddComponent<tovan::ToggleScriptColorChange>();
  color->LoadComponent();
  // The sprite renderer and the second image sit on other objects, so they are listed by hand; the
  // image on the toggle's own object is not.
  color->target3 = {renderer};
  color->othersImages = {other};
  auto* sprite = object->AddComponent<tovan::ToggleScriptSpriteChange>();
  sprite->LoadComponent();
  sprite->on = std::make_shared<engine::Sprite>("lit", 8.0f, 8.0f);
  sprite->off = std::make_shared<engine::Sprite>("dim", 8.0f, 8.0f);
  auto* material = object->AddComponent<tovan::ToggleScriptChangeMaterial>();
  material->LoadComponent();
  // The two materials have no names and are told apart by identity, as the check below compares
  // the shared pointers.
  material->onMaterial = std::make_shared<engine::Material>();
  material->offMaterial = std::make_shared<engine::Material>();
  auto* text = Widget("Label")->AddComponent<engine::ui::Text>();
  auto* label = text->gameObject()->AddComponent<tovan::ToggleScriptTextChange>();
  label->LoadComponent();
  label->textOn = "ON";
  label->textOff = "OFF";
  struct Case {
    bool value, reverse, shownOn;
  };
  // The shown side is the value flipped by reverse: true without reverse shows on, false without
  // reverse shows off, and true with reverse shows off again.
  for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
    for (tovan::ToggleScript* toggle : std::vector<tovan::ToggleScript*>{color, sprite, material, label}) {
      toggle->reverse = c.reverse;
      toggle->OnChanged(c.value);
    }
    const engine::Color expected = c.shownOn ? color->whenOn : color->whenOff;
    EXPECT_EQ(image->color(), expected) << c.value << c.reverse;
    EXPECT_EQ(other->color(), expected) << c.value << c.reverse;
    EXPECT_EQ(renderer->color, expected) << c.value << c.reverse;
    EXPECT_EQ(image->spriteName(), c.shownOn ? "lit" : "dim") << c.value << c.reverse;
    EXPECT_EQ(mesh->sharedMaterial, c.shownOn ? material->onMaterial : material->offMaterial) << c.value << c.reverse;
    EXPECT_EQ(text->text(), c.shownOn ? "ON" : "OFF") << c.value << c.reverse;
  }
  image->SetSprite(std::make_shared<engine::Sprite>("picked", 8.0f, 8.0f));
  // LoadOn works the other way round, from the image to the toggle: the sprite now shown replaces
  // the lit one as the on sprite.
  sprite->LoadOn();
  EXPECT_EQ(sprite->on->name(), "picked");
}

TEST_F(ToggleLooks, ThePointerGoesThroughWhenOff) {
  engine::GameObject* object = Widget();
  auto* group = object->AddComponent<engine::ui::CanvasGroup>();
  auto* image = object->AddComponent<engine::ui::Image>();
  auto* block = object->AddComponent<tovan::ToggleBlockRaycast>();
  block->LoadComponent();
  // The empty entry must be skipped while the image before it still follows the value.
  block->images = {image, {}};
  auto* a = engine::GameObject::Create("A")->AddComponent<engine::ui::GraphicRaycaster>();
  auto* b = engine::GameObject::Create("B")->AddComponent<engine::ui::GraphicRaycaster>();
  auto* swap = object->AddComponent<tovan::ToggleSwapRaycaster>();
  swap->on = {a};
  swap->off = {b};
  auto* single = a->gameObject()->AddComponent<tovan::ToggleScriptRaycaster>();
  // Starting with false shows a change from the enabled state, true shows the way back, and the
  // last false leaves raycaster a disabled for the next check. The swap toggle keeps a and b
  // opposite throughout.
  for (bool value : {false, true, false}) {
    block->OnChanged(value);
    swap->OnChanged(value);
    EXPECT_EQ(group->blocksRaycasts, value);
    EXPECT_EQ(image->raycastTarget, value);
    EXPECT_EQ(a->enabled(), value);
    EXPECT_EQ(b->enabled(), !value);
  }
  // Raycaster a is still off from the loop, so finding it enabled proves that this toggle reached
  // it through its set-up.
  single->LoadComponent();
  single->OnChanged(true);
  EXPECT_TRUE(a->enabled());
  // This widget has no CanvasGroup, so LoadComponent finds nothing and OnChanged has to cope with
  // an empty reference.
  auto* turn = Widget("NoGroup")->AddComponent<tovan::ToggleScriptTurnRayCast>();
  turn->LoadComponent();
  EXPECT_NO_THROW(turn->OnChanged(false)) << "an absent canvas group is skipped";
}

TEST_F(ToggleLooks, TheLayerChangesByNameAndAnUnknownNameKeepsIt) {
  // The toggle looks layers up by name, so the names must be registered before its first change.
  engine::LayerMask::SetLayerName(8, "Car");
  engine::LayerMask::SetLayerName(9, "Gone");
  auto* toggle = engine::GameObject::Create("Car")->AddComponent<tovan::ToggleLayerChange>();
  toggle->layerOn = "Car";
  toggle->layerOff = "Gone";
  struct Case {
    bool value;
    int layer;
  };
  for (const Case& c : {Case{true, 8}, Case{false, 9}, Case{true, 8}}) {
    toggle->OnChanged(c.value);
    EXPECT_EQ(toggle->gameObject()->layer(), c.layer) << c.value;
  }
  auto* unknown = engine::GameObject::Create("Other")->AddComponent<tovan::ToggleLayerChange>();
  // The object is put on layer 8 first, so that a kept layer can be told from one that was reset.
  unknown->gameObject()->SetLayer(8);
  unknown->layerOn = "Nowhere";
  unknown->OnChanged(true);
  EXPECT_EQ(unknown->gameObject()->layer(), 8);
  EXPECT_TRUE(log().Contains("no layer named Nowhere"));
}

TEST_F(ToggleLooks, ActionsRunOnTheirSide) {
  std::vector<tovan::ProductAction> published;
  // The handler writes to the local vector by reference, and the subject is reached through a
  // static call. The subscription is therefore disposed of in this test, while the vector still
  // exists.
  rx::Disposable subscription = tovan::SubjectController::ProductGameActionEvent().Subscribe(
      [&](const tovan::ProductAction& action) { published.push_back(action); });
  auto* action = engine::GameObject::Create("Action")->AddComponent<tovan::ToggleScriptGameAction>();
  action->gameActionOn = tovan::Product(tovan::Quantity::GameAction, 1, 4, 0, 0);
  action->gameActionOff = tovan::Product(tovan::Quantity::GameAction, 1, 5, 0, 0);
  // This first off publishes nothing because offAction is not set yet. The on then publishes index
  // 4 and the second off, with the flag set, publishes 5, which makes two events.
  action->OnChanged(false);
  action->OnChanged(true);
  action->offAction = true;
  action->OnChanged(false);
  ASSERT_EQ(published.size(), 2u);
  EXPECT_EQ(published[0].index, 4);
  EXPECT_EQ(published[1].index, 5);
  subscription.Dispose();

  auto* scripts = engine::GameObject::Create("Scripts")->AddComponent<tovan::ToggleScriptTriggerActionScript>();
  // Added before LoadComponent so that the set-up can find it. Of the two calls that follow only
  // the on starts it, hence the count of 1.
  auto* started = scripts->gameObject()->AddComponent<CountedAction>();
  scripts->LoadComponent();
  scripts->OnChanged(false);
  scripts->OnChanged(true);
  EXPECT_EQ(started->starts, 1);

  auto* index = engine::GameObject::Create("Index")->AddComponent<tovan::ToggleScriptTriggerIndexScript>();
  auto* shown = engine::GameObject::Create("Shown")->AddComponent<Shown>();
  // The entry without a target must be skipped, so its 9 reaches nobody and the live target gets
  // 3.
  index->onTriggers = {{shown, 3}, {{}, 9}};
  index->offTriggers = {{shown, 7}};
  index->OnChanged(true);
  index->OnChanged(false);
  // With this flag the off list is ignored. Without it the last call would send 7 a second time.
  index->triggerTrueOnly = true;
  index->OnChanged(false);
  EXPECT_EQ(shown->values, (std::vector<int>{3, 7}));
}

}  // namespace bindingtest
