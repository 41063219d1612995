// NameText: the character rules of player names, on UTF-8 text with the Unicode classification of ICU.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tovan::NameText {

/// A Unicode letter (any letter category) or decimal digit.
bool IsLetterOrDigit(char32_t character);
/// The letters and digits of `text`, its full stops and underscores and the ASCII marks [ \ ] ^ ` (kept as names
/// have always allowed them), in order; everything else, broken UTF-8 included, is dropped.
std::string RemoveSpecialCharacters(std::string_view text);
/// The length of `text` in UTF-16 units: a character outside the basic plane counts two.
std::size_t Utf16Length(std::string_view text);

}  // namespace tovan::NameText
