// NameText: walking UTF-8 with ICU.
#include "economy/meta/NameText.h"

#include <cstdint>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace tovan::NameText {

namespace {

/// Calls `visit(codePoint, begin, end)` for each character of `text`; a broken sequence gives a negative code point.
template <class Visit>
void ForEachCharacter(std::string_view text, Visit&& visit) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  std::int32_t i = 0;
  while (i < length) {
    const std::int32_t begin = i;
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    visit(c, static_cast<std::size_t>(begin), static_cast<std::size_t>(i));
  }
}

bool IsKeptMark(UChar32 c) { return c == '.' || c == '_' || (c >= '[' && c <= '`'); }

}  // namespace

bool IsLetterOrDigit(char32_t character) {
  // u_isalnum: every letter category and decimal digits, the classification a name field expects.
  return character <= 0x10FFFF && u_isalnum(static_cast<UChar32>(character));
}

std::string RemoveSpecialCharacters(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  ForEachCharacter(text, [&](UChar32 c, std::size_t begin, std::size_t end) {
    if (c >= 0 && (IsKeptMark(c) || u_isalnum(c))) kept.append(text.substr(begin, end - begin));
  });
  return kept;
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  ForEachCharacter(text, [&units](UChar32 c, std::size_t, std::size_t) { units += c >= 0 ? U16_LENGTH(c) : 1; });
  return units;
}

}  // namespace tovan::NameText
