// BindingToStringTextChange: writes a text, through its display format, to a text component.
#pragma once

#include <string>

#include "kernel/view/BaseView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/TextGraphic.h"

namespace tovan {

class BindingToStringTextChange : public BaseView {
 public:
  TOVAN_TYPE(BindingToStringTextChange, BaseView)

  engine::Ref<engine::ui::TextGraphic> textMesh;
  /// "{0}" is the text given.
  std::string displayFormat = "{0}";
  std::string defaultText;

  void OnChanged(const std::string& text);
  void SetDefaultText();
  /// The text last written; empty before the first.
  const std::string& Text() const { return _text; }

 private:
  void Write(std::string text);

  std::string _text;
};

}  // namespace tovan
