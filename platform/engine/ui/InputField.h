// InputField: an editable line of text; the host's keyboard (or a test) types into it while it is focused.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Text.h"

namespace engine::ui {

/// The text is UTF-8; limits count characters (code points), not bytes. It focuses when clicked or selected and
/// ends its edit (onEndEdit) when deselected, submitted or disabled.
class InputField : public Selectable, public IPointerClickHandler {
 public:
  TOVAN_TYPE(InputField, Selectable)

  /// Given the text so far, the place of the character and the typed character; returns the character to insert,
  /// or 0 to refuse it.
  using Validator = std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

  /// Shows the text; kept up to date by the field.
  Ref<Text> textComponent;
  /// Shown (enabled) only while the text is empty.
  Ref<Graphic> placeholder;
  /// The most characters the text may hold; 0 for no limit.
  int characterLimit = 0;
  /// Checks each typed character; unset accepts all.
  Validator onValidateInput;

  const std::string& text() const { return _text; }
  /// Sets the text (cut to the limit) and tells onValueChanged when it changed.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  Event<const std::string&>& onValueChanged() { return _onValueChanged; }
  /// The text, when an edit ends.
  Event<const std::string&>& onEndEdit() { return _onEndEdit; }

  bool isFocused() const { return _focused; }
  /// Starts editing when the field is active, enabled and interactable.
  void ActivateInputField();
  /// Ends the edit; tells onEndEdit when it was focused.
  void DeactivateInputField();

  /// Typed input while focused: the character passes the validator and the limit, then is appended. Returns
  /// whether it was.
  bool TypeCharacter(char32_t character);
  /// Each character of the UTF-8 text, as typed.
  void TypeText(std::string_view utf8);
  /// Removes the last character while focused.
  void Backspace();
  /// The return key: ends the edit.
  void Submit() { DeactivateInputField(); }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(std::string text, bool notify);
  void ShowText();

  std::string _text;
  bool _focused = false;
  Event<const std::string&> _onValueChanged{this};
  Event<const std::string&> _onEndEdit{this};
};

}  // namespace engine::ui
