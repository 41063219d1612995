/*
 * Draws a string with sprite renderers, one per byte, placed along this object's local x axis.
 * SetText steps x by each character's adjustSpacing plus gap, and the sprite's width plays no part
 * in it. A second pass then hides the renderers beyond the text and, with alignCenter, shifts the
 * others left by half of the final x.
 */
#include "widgets/MyCustomFontSpriteRenderer.h"

#include <string>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace tovan {

void MyCustomFontSpriteRenderer::LoadComponent() {
  chars.clear();
  // Inactive renderers are collected as well, so those hidden by a shorter text can be used again.
  for (engine::SpriteRenderer* renderer : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
    chars.emplace_back(renderer);
}

engine::SpriteRenderer& MyCustomFontSpriteRenderer::CharAt(std::size_t i) {
  return CharacterAt(chars, i, [this, i] {
    return engine::GameObject::Create("char " + std::to_string(i), transform())->AddComponent<engine::SpriteRenderer>();
  });
}

void MyCustomFontSpriteRenderer::SetText(std::span<const std::uint8_t> bytes) {
  MyCustomFont* font = currentFont.Get();
  const std::size_t n = bytes.size();
  float x = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    engine::SpriteRenderer& renderer = CharAt(i);
    renderer.transform()->SetLocalPosition({x, 0.0f, 0.0f});
    const MyCustomFontCharacterData* character = font ? font->Find(bytes[i]) : nullptr;
    if (!character) {
      // currentText serves only the log message here, and '?' stands in when it is shorter than
      // the bytes.
      const char shown = i < currentText.size() ? currentText[i] : '?';
      engine::Debug::LogError(
          engine::Format("not found char {0}, code={1}", std::string(1, shown), static_cast<int>(bytes[i])), this);
      renderer.gameObject()->SetActive(false);
      continue;
    }
    renderer.gameObject()->SetActive(true);
    renderer.sprite = character->Data().sprite;
    // The last character adds no step, so x ends at its position: three characters with steps of
    // 0.5 end at x = 1, and centring puts them at -0.5, 0 and 0.5.
    if (i + 1 < n) x += character->Data().adjustSpacing + gap;
  }
  for (std::size_t i = 0; i < chars.size(); ++i) {
    engine::SpriteRenderer* renderer = chars[i].Get();
    if (!renderer) continue;
    if (i >= n) {
      renderer->gameObject()->SetActive(false);
    } else if (alignCenter) {
      engine::Vector3 local = renderer->transform()->localPosition();
      local.x -= x / 2.0f;
      renderer->transform()->SetLocalPosition(local);
    }
  }
}

}  // namespace tovan
