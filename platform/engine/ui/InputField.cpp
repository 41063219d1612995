// InputField: editing, limits and the shown text.
#include "platform/engine/ui/InputField.h"

#include <utility>

namespace engine::ui {
namespace {

// Edits a UTF-8 string at its end and mirrors it to a text component and a placeholder. Typing and
// deleting build a new string and pass it to Set, which cuts it to the limit, stops if nothing
// changed, then stores, shows and optionally announces it. Focus gates typing and Backspace but
// not SetText.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

int CharacterCount(const std::string& text) {
  int count = 0;
  for (char byte : text) count += IsContinuationByte(byte) ? 0 : 1;
  return count;
}

/// The byte length of the first `characters` characters.
std::size_t PrefixBytes(const std::string& text, int characters) {
  std::size_t at = 0;
  for (int seen = 0; at < text.size(); ++at) {
    // Stops on the lead byte of the first character beyond the wanted ones, so a character is
    // never split: for "aéb" and 2 it returns 3, one byte for "a" and two for "é".
    if (!IsContinuationByte(text[at]) && seen++ == characters) break;
  }
  return at;
}

void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    // U+00E9 becomes 0xC3 0xA9: the top bits give 3, the low six give 0x29.
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

/// Decodes well-formed UTF-8; a stray byte stands for itself so that nothing typed is lost silently.
char32_t NextCharacter(std::string_view text, std::size_t& at) {
  auto byte = static_cast<unsigned char>(text[at++]);
  int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
  // The mask strips the length marker from the lead byte, leaving 5, 4 or 3 payload bits for 1, 2
  // or 3 extra bytes.
  char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
  // A sequence cut short ends here without consuming the next lead byte, which the following call
  // decodes.
  for (int i = 0; i < extra && at < text.size() && IsContinuationByte(text[at]); ++i) {
    c = (c << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  return c;
}

}  // namespace

void InputField::SetText(std::string text) { Set(std::move(text), true); }

void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::Set(std::string text, bool notify) {
  if (characterLimit > 0 && CharacterCount(text) > characterLimit) text.resize(PrefixBytes(text, characterLimit));
  // Compared after the cut, so text that the limit trims back to the present value raises no
  // event.
  if (text == _text) return;
  _text = std::move(text);
  ShowText();
  if (notify) _onValueChanged.Invoke(_text);
}

void InputField::ActivateInputField() {
  if (isActiveAndEnabled() && IsInteractable()) _focused = true;
}

void InputField::DeactivateInputField() {
  if (!_focused) return;
  // Cleared before the event, so a handler that deactivates the field again does not end the edit
  // twice.
  _focused = false;
  _onEndEdit.Invoke(_text);
}

bool InputField::TypeCharacter(char32_t character) {
  if (!_focused || character == 0) return false;
  if (characterLimit > 0 && CharacterCount(_text) >= characterLimit) return false;
  if (onValidateInput) character = onValidateInput(_text, CharacterCount(_text), character);
  // Tested again because the validator may have turned the character into 0.
  if (character == 0) return false;
  std::string typed = _text;
  AppendUtf8(typed, character);
  SetText(std::move(typed));
  return true;
}

void InputField::TypeText(std::string_view utf8) {
  for (std::size_t at = 0; at < utf8.size();) TypeCharacter(NextCharacter(utf8, at));
}

void InputField::Backspace() {
  if (!_focused || _text.empty()) return;
  SetText(_text.substr(0, PrefixBytes(_text, CharacterCount(_text) - 1)));
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect() {
  Selectable::OnSelect();
  ActivateInputField();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  DeactivateInputField();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  // Assigning textComponent or placeholder shows nothing by itself, so enabling catches up.
  ShowText();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::ShowText() {
  if (textComponent) textComponent->SetText(_text);
  if (placeholder) placeholder->SetEnabled(_text.empty());
}

}  // namespace engine::ui
