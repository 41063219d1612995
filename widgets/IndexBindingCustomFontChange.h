// IndexBindingCustomFontChange: an int binding that switches a canvas bitmap-font text to the font of its value.
#pragma once

#include "platform/engine/Ref.h"
#include "widgets/MyCanvasCustomText.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class IndexBindingCustomFontChange : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingCustomFontChange, IndexBindingScript)

  engine::Ref<MyCanvasCustomText> font;

  void OnValueChanged(int computedValue) override {
    IndexBindingScript::OnValueChanged(computedValue);
    if (MyCanvasCustomText* text = font.Get()) text->SetFont(computedValue);
  }
  /// The canvas text on the same object.
  void LoadComponent() override { font = engine::Ref<MyCanvasCustomText>(GetComponent<MyCanvasCustomText>()); }
  bool IsNoComponent() const override { return !font; }
};

}  // namespace tovan
