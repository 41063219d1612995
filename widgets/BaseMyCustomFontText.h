// BaseMyCustomFontText: a text drawn with a bitmap font, one reused picture per character; as an int binding its
// value either chooses the font or, with `setTextNotFont`, becomes the text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "widgets/MyCustomFont.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class BaseMyCustomFontText : public IndexBindingScript {
 public:
  TOVAN_TYPE(BaseMyCustomFontText, IndexBindingScript)

  /// Put before every text.
  std::string prefix;
  /// Font 0.
  engine::Ref<MyCustomFont> fontData;
  /// Fonts 1 and on.
  std::vector<engine::Ref<MyCustomFont>> otherFonts;
  /// Extra room between characters.
  float gap = 0.0f;
  bool alignCenter = false;
  engine::Ref<MyCustomFont> currentFont;
  /// The text shown, with the prefix.
  std::string currentText;
  /// The bound value becomes the text instead of choosing the font.
  bool setTextNotFont = false;
  int testNumber = 0;

  /// Shows `prefix` + `text`.
  virtual void SetText(const std::string& text);
  /// Lays out the characters of the current text.
  virtual void SetText(std::span<const std::uint8_t> bytes) = 0;
  /// Font 0 for 0, `otherFonts[value - 1]` above; the text stays. A font it lacks keeps the current one.
  void SetFont(int value);
  void TestSetText(const std::string& text) { SetText(text); }
  void OnValueChanged(int computedValue) override;

 protected:
  void Register() override;
  /// `currentText` as ASCII ('?' for anything else).
  std::vector<std::uint8_t> CurrentBytes() const;
  /// Character object `i`, made by `make` (and kept) when the text is longer than any before.
  template <class Char, class Make>
  static Char& CharacterAt(std::vector<engine::Ref<Char>>& chars, std::size_t i, Make&& make) {
    if (i < chars.size() && chars[i]) return *chars[i];
    Char* made = make();
    if (i < chars.size()) {
      chars[i] = engine::Ref<Char>(made);
    } else {
      chars.emplace_back(made);
    }
    return *made;
  }

 private:
  void UseFont(MyCustomFont* font);
};

}  // namespace tovan
