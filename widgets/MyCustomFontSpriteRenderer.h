// MyCustomFontSpriteRenderer: a bitmap-font text in the world: one sprite renderer per character, spaced by the
// characters' own spacing.
#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "widgets/BaseMyCustomFontText.h"

namespace engine {
class SpriteRenderer;
}

namespace tovan {

class MyCustomFontSpriteRenderer : public BaseMyCustomFontText {
 public:
  TOVAN_TYPE(MyCustomFontSpriteRenderer, BaseMyCustomFontText)

  std::vector<engine::Ref<engine::SpriteRenderer>> chars;

  using BaseMyCustomFontText::SetText;
  void SetText(std::span<const std::uint8_t> bytes) override;
  /// Every sprite renderer under the text becomes a character.
  void LoadComponent() override;
  bool IsNoComponent() const override { return chars.empty(); }

 private:
  engine::SpriteRenderer& CharAt(std::size_t i);
};

}  // namespace tovan
