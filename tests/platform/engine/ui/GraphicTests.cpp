// Graphics: the native size of an image's sprite, the fill amount, the drawn colour under canvas groups, and the
// texts (formatted through the system's formatter; rich text without its tags).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RichTextLabel.h"
#include "platform/engine/ui/Text.h"
#include "tests/platform/engine/ui/UiTestSupport.h"

namespace engine::ui {
namespace {

using uitest::ExpectNear;

// Checks how an Image sizes and colours itself and how Text and RichTextLabel turn their input
// into shown text. The fixture adds nothing to UiFixture, whose helpers build a canvas that
// measures 1000 x 800 here. Within a test the same objects are changed step by step, so later
// expectations rest on what earlier lines left behind.
class Graphics : public uitest::UiFixture {};

TEST_F(Graphics, NativeSizeIsTheSpritesPixelsAtTheScalersReference) {
  Canvas* canvas = MakeCanvas("canvas");
  RectTransform* element = Element("image", canvas, {0, 0}, {10, 10});
  element->SetAnchorMin({0, 0});
  element->SetAnchorMax({1, 1});
  auto* image = element->gameObject()->AddComponent<Image>();
  image->SetNativeSize();  // without a sprite: nothing
  // The stretched anchors add the canvas's 1000 x 800 to the size delta of 10, so 1010 x 810 means
  // the call changed nothing.
  ExpectNear(element->rect().size(), {1010, 810});

  image->SetSprite(std::make_shared<Sprite>("coin", 64.0f, 32.0f, 100.0f));
  EXPECT_EQ(image->spriteName(), "coin");
  image->SetNativeSize();
  ExpectNear(element->rect().size(), {64, 32});
  // The anchors collapse to one point, since a stretched span would add the canvas's size to the
  // 64 x 32.
  ExpectNear(element->anchorMax(), element->anchorMin());

  // A scaler whose reference is 200 pixels per unit shows a 100-per-unit sprite at twice the size.
  canvas->gameObject()->AddComponent<CanvasScaler>()->referencePixelsPerUnit = 200;
  image->SetNativeSize();
  ExpectNear(element->rect().size(), {128, 64});

  image->SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
  image->SetFillAmount(-0.5f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0);
}

TEST_F(Graphics, DrawnColourCombinesTheTintAndTheGroupsAbove) {
  Canvas* canvas = MakeCanvas("canvas");
  RectTransform* panel = Element("panel", canvas, {0, 0}, {100, 100});
  auto* image = Element("image", panel, {0, 0}, {10, 10})->gameObject()->AddComponent<Image>();
  image->SetColor({1, 0.5f, 0.5f, 0.8f});
  image->SetStateTint({0.5f, 1, 1, 1});
  canvas->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  panel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  // Colour times tint gives (0.5, 0.5, 0.5, 0.8), and the two group alphas bring 0.8 * 0.5 * 0.5
  // down to 0.2.
  EXPECT_EQ(image->drawnColor(), Color(0.5f, 0.5f, 0.5f, 0.2f));

  panel->GetComponent<CanvasGroup>()->ignoreParentGroups = true;
  // The panel's own group still counts and only the canvas's drops out: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(image->drawnColor().a, 0.4f);
  image->SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(image->color().a, 0.25f);
  EXPECT_FLOAT_EQ(image->drawnColor().a, 0.125f);
}

TEST_F(Graphics, TextsHoldWhatTheyAreGivenOrFormat) {
  auto* text = RectTransform::Create("text")->gameObject()->AddComponent<Text>();
  EXPECT_EQ(text->fontSize(), 14);
  text->SetText("{0} is literal without arguments");
  EXPECT_EQ(text->text(), "{0} is literal without arguments");
  // With arguments the string is a format: D4 pads 7 to four digits, and the backslash keeps the
  // colon literal.
  text->SetText("Level {0:D4} in {1:mm\\:ss}", 7, TimeSpan::FromSeconds(75));
  EXPECT_EQ(text->text(), "Level 0007 in 01:15");

  auto* label = RectTransform::Create("label")->gameObject()->AddComponent<RichTextLabel>();
  struct Case {
    std::string text;
    std::string shown;
  };
  // A pair of angle brackets is not enough to make a tag, and in the last case the tag starts at
  // the second bracket, so the first one stays.
  const std::vector<Case> cases = {
      {"<b>Gold</b> x<color=#ffcc00>5</color>", "Gold x5"},
      {"3 < 5 and 7 > 2", "3 < 5 and 7 > 2"},
      {"a <b unclosed", "a <b unclosed"},
      {"<<b>x", "<x"},
  };
  for (const Case& c : cases) {
    label->SetText(c.text);
    EXPECT_EQ(label->parsedText(), c.shown) << c.text;
  }
  // The label still holds the last case's text, so a case added at the end changes the expectation
  // below.
  label->richText = false;
  EXPECT_EQ(label->parsedText(), "<<b>x");
}

}  // namespace
}  // namespace engine::ui
