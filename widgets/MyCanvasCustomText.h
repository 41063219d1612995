// MyCanvasCustomText: a bitmap-font text on a canvas: one interface image per character, laid out left to right.
#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "widgets/BaseMyCustomFontText.h"

namespace engine::ui {
class Image;
}

namespace tovan {

class MyCanvasCustomText : public BaseMyCustomFontText {
 public:
  TOVAN_TYPE(MyCanvasCustomText, BaseMyCustomFontText)

  std::vector<engine::Ref<engine::ui::Image>> chars;
  /// The characters' height.
  float fontSize = 50.0f;
  float paddingLeft = 0.0f;
  float posY = 0.0f;

  using BaseMyCustomFontText::SetText;
  void SetText(std::span<const std::uint8_t> bytes) override;
  /// Every image under the text becomes a character.
  void LoadComponent() override;

 private:
  engine::ui::Image& CharAt(std::size_t i);
};

}  // namespace tovan
