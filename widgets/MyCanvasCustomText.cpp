/*
 * Draws a string as a row of images, one per byte, with sprites and widths taken from currentFont.
 * SetText gets its images through CharAt and places them from left to right, then makes a second
 * pass over chars that hides the surplus and, with alignCenter, moves the row left by half its
 * width.
 */
#include "widgets/MyCanvasCustomText.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace tovan {

void MyCanvasCustomText::LoadComponent() {
  chars.clear();
  // Inactive images are included, so characters hidden by an earlier SetText are collected too.
  for (engine::ui::Image* image : gameObject()->GetComponentsInChildren<engine::ui::Image>(true))
    chars.emplace_back(image);
}

engine::ui::Image& MyCanvasCustomText::CharAt(std::size_t i) {
  return CharacterAt(chars, i, [this, i] {
    engine::ui::RectTransform* rect = engine::ui::RectTransform::Create("char " + std::to_string(i), transform());
    rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    return rect->gameObject()->AddComponent<engine::ui::Image>();
  });
}

void MyCanvasCustomText::SetText(std::span<const std::uint8_t> bytes) {
  MyCustomFont* font = currentFont.Get();
  const std::size_t n = bytes.size();
  float x = paddingLeft;
  float width = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    engine::ui::Image& image = CharAt(i);
    const MyCustomFontCharacterData* character = font ? font->Find(bytes[i]) : nullptr;
    // A byte the font lacks has its image hidden and takes no room, since x does not advance.
    if (!character) {
      engine::Debug::LogError("not contains key " + std::to_string(bytes[i]), font);
      image.gameObject()->SetActive(false);
      continue;
    }
    image.gameObject()->SetActive(true);
    image.SetSprite(character->Data().sprite);
    engine::ui::RectTransform& rect = *engine::ui::RectTransform::Of(&image);
    const float w = character->Width(fontSize);
    const float half = w / 2.0f;
    const float adjust = character->Data().adjustSpacing;
    rect.SetSizeDelta({w, fontSize});
    // The first character is placed at x itself, later ones half their width beyond it. With gap
    // 2, no padding or adjustment, and widths of 40 and 30, x becomes 20 + 2 = 22 and the second
    // character sits at 22 + 15 = 37.
    if (i == 0) {
      rect.SetAnchoredPosition({x + adjust, posY});
      width += half;
      x += half + gap + adjust;
    } else {
      rect.SetAnchoredPosition({x + half + adjust, posY});
      if (i + 1 == n) {
        width = half + rect.localPosition().x;
      } else {
        x += w + gap + adjust;
      }
    }
  }
  // This has to follow the layout loop, because the width is complete only after the last
  // character.
  for (std::size_t i = 0; i < chars.size(); ++i) {
    engine::ui::Image* image = chars[i].Get();
    if (!image) continue;
    if (i >= n) {
      image->gameObject()->SetActive(false);
    } else if (alignCenter) {
      engine::ui::RectTransform& rect = *engine::ui::RectTransform::Of(image);
      rect.SetAnchoredPosition(rect.anchoredPosition() - engine::Vector2(width / 2.0f, 0.0f));
    }
  }
}

}  // namespace tovan
