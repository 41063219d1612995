// The interactable toggle: the button's flag, the grey material, the sprite pair and the colour change, and the
// set-up that gathers every image and text of the control.
#include <memory>

#include <gtest/gtest.h>

#include "binding/toggles/ToggleScriptInteractable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace bindingtest {

// Sets up one control with a button, an image and a text on a child, then switches the toggle and
// reads the results from the widgets themselves. The set-up call finds the button and the colour
// targets, while the list of images to change is filled by hand. The cases run off and then on
// over the same control, so each one has to undo what the one before left behind.
class ToggleInteractable : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::GameObject* object = engine::ui::RectTransform::Create("Play")->gameObject();
    button = object->AddComponent<engine::ui::Button>();
    image = object->AddComponent<engine::ui::Image>();
    engine::ui::RectTransform* child = engine::ui::RectTransform::Create("Label", object->transform());
    label = child->gameObject()->AddComponent<engine::ui::Text>();
    // The child is switched off before LoadComponent runs, so the label is found only if the
    // search takes in inactive objects.
    child->gameObject()->SetActive(false);
    toggle = object->AddComponent<tovan::ToggleScriptInteractable>();
    toggle->LoadComponent();
    // Assigned after LoadComponent, so the list holds exactly this image whatever the set-up
    // gathered.
    toggle->targets = {image};
  }

  engine::ui::Button* button = nullptr;
  engine::ui::Image* image = nullptr;
  engine::ui::Text* label = nullptr;
  tovan::ToggleScriptInteractable* toggle = nullptr;
};

TEST_F(ToggleInteractable, TheSetUpGathersTheButtonAndEveryImageAndTextBelow) {
  EXPECT_EQ(toggle->button.Get(), button);
  ASSERT_EQ(toggle->colorChange.targets.size(), 1u);
  EXPECT_EQ(toggle->colorChange.targets[0].Get(), image);
  ASSERT_EQ(toggle->colorChange.targets2.size(), 1u) << "an inactive child's text too";
  EXPECT_EQ(toggle->colorChange.targets2[0].Get(), label);
}

TEST_F(ToggleInteractable, OffGreysTheControlAndOnRestoresIt) {
  auto gray = std::make_shared<engine::Material>("Gray");
  auto lit = std::make_shared<engine::Sprite>("lit", 8.0f, 8.0f);
  auto dim = std::make_shared<engine::Sprite>("dim", 8.0f, 8.0f);
  struct Case {
    const char* name;
    bool withMaterial, withBothSprites;
  };
  // The on sprite is present in all three cases, so the last two have half a pair. The image must
  // then stay without a sprite both off and on, while flag and colours still change.
  for (const Case& c : {Case{"everything", true, true}, Case{"colours only", false, false},
                        Case{"one sprite is not a pair", true, false}}) {
    toggle->grayMaterial = c.withMaterial ? gray : nullptr;
    toggle->onSprite = lit;
    toggle->offSprite = c.withBothSprites ? dim : nullptr;
    // The first case ends with the lit sprite on the image. Without this reset the later cases,
    // which expect no sprite, would find it there.
    image->SetSprite(nullptr);
    toggle->OnChanged(false);
    EXPECT_FALSE(button->interactable()) << c.name;
    EXPECT_EQ(image->material, c.withMaterial ? gray : nullptr) << c.name;
    EXPECT_EQ(image->sprite(), c.withBothSprites ? dim : nullptr) << c.name;
    EXPECT_EQ(image->color(), toggle->colorChange.colorOff) << c.name;
    EXPECT_EQ(label->color(), toggle->colorChange.colorOff) << c.name;

    toggle->OnChanged(true);
    EXPECT_TRUE(button->interactable()) << c.name;
    // A null material stands for the default one, so turning on clears the grey instead of
    // bringing back a stored material.
    EXPECT_EQ(image->material, nullptr) << c.name << ": the default material";
    EXPECT_EQ(image->sprite(), c.withBothSprites ? lit : nullptr) << c.name;
    EXPECT_EQ(image->color(), engine::Color::white()) << c.name;
    EXPECT_EQ(label->color(), engine::Color::white()) << c.name;
  }
  // The cases above compare with the field itself, so its default value needs a check of its own.
  EXPECT_EQ(toggle->colorChange.colorOff, engine::Color(0.7f, 0.7f, 0.7f, 1.0f));
}

TEST_F(ToggleInteractable, AColourChangeSkipsTargetsThatAreGone) {
  tovan::ImageColorChange change;
  // The empty reference comes after a live one: the image must be coloured and the walk over the
  // list must get past the gap without failing.
  change.targets = {image, {}};
  change.colorOff = engine::Color::red();
  change.Toggle(false);
  EXPECT_EQ(image->color(), engine::Color::red());
}

}  // namespace bindingtest
