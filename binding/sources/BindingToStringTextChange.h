// BindingToStringTextChange: a text fed with strings by game code, laid into a display format (one or two
// arguments), optionally upper-cased and stripped of tags; OnEventTextUpdater feeds it from the bus.
#pragma once

#include <string>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/RichTextLabel.h"
#include "platform/engine/ui/Text.h"

namespace tovan {

class BindingToStringTextChange : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BindingToStringTextChange, BaseFrameworkView)

  /// The plain interface text, used when there is no rich label.
  engine::Ref<engine::ui::Text> _text;
  engine::Ref<engine::ui::RichTextLabel> _textMesh;
  /// Must hold "{0}"; one without it logs "DisplayFormat is not valid" and becomes "{0}".
  std::string displayFormat = "{0}";
  bool upperCase = false;
  bool removeHtmlTag = false;
  std::string defaultText;

  /// `text` as {0} of the format.
  void OnChanged(const std::string& text);
  /// `text1` and `text2` as {0} and {1}.
  void OnChanged(const std::string& text1, const std::string& text2);
  /// Shows `defaultText` as it stands.
  void SetDefaultText();

 private:
  template <class... Texts>
  void Show(const Texts&... texts);
  /// The rich label, else the plain text, each fetched from this object on first need; "not found text" without.
  void SetText(const std::string& text);
};

class OnEventTextUpdater : public BindingToStringTextChange {
 public:
  TOVAN_TYPE(OnEventTextUpdater, BindingToStringTextChange)

  /// Not read: every text update is shown.
  int key = 0;

 protected:
  /// Every text update's message, for as long as the view lives.
  void Register() override;
};

}  // namespace tovan
