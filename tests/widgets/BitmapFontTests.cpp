// Bitmap font texts: the canvas layout of characters by their sprites' proportions (and centred), reused and hidden
// character objects, missing and duplicate codes, font changes that keep the text, and the world layout.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"
#include "widgets/IndexBindingCustomFontChange.h"
#include "widgets/MyCanvasCustomText.h"
#include "widgets/MyCustomFont.h"
#include "widgets/MyCustomFontSpriteRenderer.h"

namespace tovan {
namespace {

using engine::Vector2;
using engine::ui::RectTransform;

/// Digits `from` to `to`, `width` x 100 pixels each, named "<prefix><digit>".
std::unique_ptr<MyCustomFont> Digits(const std::string& prefix, char from = '0', char to = '9', float width = 50.0f) {
  auto font = std::make_unique<MyCustomFont>();
  for (char c = from; c <= to; ++c) {
    font->characters.push_back({c, std::make_shared<engine::Sprite>(prefix + std::string(1, c), width, 100.0f), 0.0f});
  }
  return font;
}

class BitmapFontTest : public testkit::EngineFixture {
 protected:
  MyCanvasCustomText* CanvasText(MyCustomFont& font) {
    engine::ConstructionScope scope;
    auto* text = RectTransform::Create("Score")->gameObject()->AddComponent<MyCanvasCustomText>();
    text->fontData = engine::Ref<MyCustomFont>(&font);
    return text;
  }

  static Vector2 At(const MyCanvasCustomText& text, std::size_t i) {
    return RectTransform::Of(text.chars[i].Get())->anchoredPosition();
  }
  static int Shown(const MyCanvasCustomText& text) {
    int shown = 0;
    for (const auto& image : text.chars) shown += image->gameObject()->activeSelf() ? 1 : 0;
    return shown;
  }

  std::unique_ptr<MyCustomFont> font = Digits("gold_");
};

TEST_F(BitmapFontTest, CharactersSitSideBySideByTheirProportionsAndCentreOnTheirWidth) {
  MyCanvasCustomText* text = CanvasText(*font);
  text->SetText("12");
  ASSERT_EQ(text->chars.size(), 2u);
  EXPECT_EQ(text->chars[1]->name(), "char 1");
  EXPECT_EQ(At(*text, 0), Vector2(0.0f, 0.0f));
  EXPECT_EQ(At(*text, 1), Vector2(25.0f, 0.0f));
  EXPECT_EQ(RectTransform::Of(text->chars[0].Get())->sizeDelta(), Vector2(25.0f, 50.0f));
  EXPECT_EQ(text->chars[1]->spriteName(), "gold_2");

  text->alignCenter = true;
  text->SetText("12");
  EXPECT_EQ(At(*text, 0), Vector2(-18.75f, 0.0f));
  EXPECT_EQ(At(*text, 1), Vector2(6.25f, 0.0f));
}

TEST_F(BitmapFontTest, ShorterTextsReuseTheCharactersAndHideTheRest) {
  MyCanvasCustomText* text = CanvasText(*font);
  text->gap = 10.0f;
  text->paddingLeft = 5.0f;
  text->SetText("123");
  EXPECT_EQ(At(*text, 2), Vector2(5.0f + 12.5f + 10.0f + 25.0f + 10.0f + 12.5f, 0.0f));
  text->SetText("7");
  EXPECT_EQ(text->chars.size(), 3u);
  EXPECT_EQ(Shown(*text), 1);
  text->SetText("");
  EXPECT_EQ(Shown(*text), 0);
}

TEST_F(BitmapFontTest, AMissingCodeIsLoggedAndHiddenWithoutAdvancing) {
  font = Digits("gold_", '0', '5');
  MyCanvasCustomText* text = CanvasText(*font);
  text->SetText("191");
  EXPECT_EQ(log().Count("not contains key 57"), 1);
  EXPECT_FALSE(text->chars[1]->gameObject()->activeSelf());
  EXPECT_EQ(At(*text, 2), Vector2(25.0f, 0.0f)) << "the third character follows the first";
}

TEST_F(BitmapFontTest, AFontChangeKeepsTheTextAndAMissingFontKeepsTheCurrentOne) {
  std::unique_ptr<MyCustomFont> gems = Digits("gem_", '0', '9', 100.0f);
  MyCanvasCustomText* text = CanvasText(*font);
  text->prefix = "x";
  text->otherFonts = {engine::Ref<MyCustomFont>(gems.get())};
  font->characters.push_back({'x', std::make_shared<engine::Sprite>("gold_x", 50.0f, 100.0f), 0.0f});
  gems->characters.push_back({'x', std::make_shared<engine::Sprite>("gem_x", 100.0f, 100.0f), 0.0f});
  text->SetText("5");
  EXPECT_EQ(text->currentText, "x5");
  text->OnChanged(1);
  EXPECT_EQ(text->currentText, "x5") << "the prefix is not added again";
  EXPECT_EQ(text->chars[1]->spriteName(), "gem_5");
  EXPECT_EQ(At(*text, 1), Vector2(50.0f, 0.0f)) << "laid out with the new font's proportions";

  text->SetFont(2);
  EXPECT_EQ(text->currentFont.Get(), gems.get());
  EXPECT_EQ(log().Count("no font 2"), 1);

  auto* change = text->gameObject()->AddComponent<IndexBindingCustomFontChange>();
  change->LoadComponent();
  ASSERT_FALSE(change->IsNoComponent());
  change->OnChanged(0);
  EXPECT_EQ(text->chars[1]->spriteName(), "gold_5");

  text->setTextNotFont = true;
  text->OnChanged(42);
  EXPECT_EQ(text->currentText, "x42");
}

TEST_F(BitmapFontTest, ADuplicateCodeKeepsTheFirstPicture) {
  font->characters.push_back({'1', std::make_shared<engine::Sprite>("other_1", 50.0f, 100.0f), 0.0f});
  MyCanvasCustomText* text = CanvasText(*font);
  text->SetText("1");
  EXPECT_EQ(text->chars[0]->spriteName(), "gold_1");
  EXPECT_EQ(log().Count("duplicate character code 49"), 1);
  font->Reload();
  EXPECT_EQ(log().Count("duplicate character code 49"), 1) << "the table is built once";
}

TEST_F(BitmapFontTest, InTheWorldCharactersAreSpacedByTheirSpacingAndCentredOnIt) {
  for (auto& character : font->characters) character.adjustSpacing = 0.4f;
  MyCustomFontSpriteRenderer* text = nullptr;
  {
    engine::ConstructionScope scope;
    text = engine::GameObject::Create("Damage")->AddComponent<MyCustomFontSpriteRenderer>();
    text->fontData = engine::Ref<MyCustomFont>(font.get());
    text->gap = 0.1f;
  }
  text->SetText("1a2");
  ASSERT_EQ(text->chars.size(), 3u);
  EXPECT_EQ(log().Count("not found char a, code=97"), 1);
  EXPECT_FALSE(text->chars[1]->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(text->chars[2]->transform()->localPosition().x, 0.5f);
  EXPECT_EQ(text->chars[2]->sprite->name(), "gold_2");
  text->alignCenter = true;
  text->SetText("12");
  EXPECT_FLOAT_EQ(text->chars[0]->transform()->localPosition().x, -0.25f);
  EXPECT_FLOAT_EQ(text->chars[1]->transform()->localPosition().x, 0.25f);
  EXPECT_FALSE(text->chars[2]->gameObject()->activeSelf());
}

}  // namespace
}  // namespace tovan
