/*
 * Turns strings, bound values and font changes into one layout call on bytes. Each path stores its
 * text or font first, then passes the bytes of `currentText` to the subclass's SetText.
 */
#include "widgets/BaseMyCustomFontText.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan {

void BaseMyCustomFontText::Register() {
  IndexBindingScript::Register();
  currentFont = fontData;
  if (MyCustomFont* font = currentFont.Get()) font->Init();
}

void BaseMyCustomFontText::SetText(const std::string& text) {
  // Registration sets `currentFont` and initialises it, so it has to come before the first layout.
  CheckRegister();
  currentText = prefix + text;
  const std::vector<std::uint8_t> bytes = CurrentBytes();
  SetText(std::span<const std::uint8_t>(bytes));
}

std::vector<std::uint8_t> BaseMyCustomFontText::CurrentBytes() const {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(currentText.size());
  for (const char c : currentText) {
    const auto byte = static_cast<std::uint8_t>(c);
    bytes.push_back(byte < 0x80 ? byte : static_cast<std::uint8_t>('?'));
  }
  return bytes;
}

void BaseMyCustomFontText::SetFont(int value) {
  if (value == 0) {
    UseFont(fontData.Get());
    return;
  }
  // With two other fonts, 1 and 2 are valid and 2 picks `otherFonts[1]`; 3 is logged and changes
  // nothing.
  if (value < 0 || static_cast<std::size_t>(value) > otherFonts.size()) {
    engine::Debug::LogError(engine::Format("no font {0}", value), this);
    return;
  }
  UseFont(otherFonts[static_cast<std::size_t>(value) - 1].Get());
}

void BaseMyCustomFontText::UseFont(MyCustomFont* font) {
  currentFont = engine::Ref<MyCustomFont>(font);
  if (font) font->Init();
  const std::vector<std::uint8_t> bytes = CurrentBytes();
  // The span points into the local vector, so the layout may read it only during this call.
  SetText(std::span<const std::uint8_t>(bytes));
}

void BaseMyCustomFontText::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  if (setTextNotFont) {
    SetText(std::to_string(computedValue));
  } else {
    SetFont(computedValue);
  }
}

}  // namespace tovan
