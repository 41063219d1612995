// TovanSerializationExtensions: int-list text in both directions and the white-space remover.
#include "model/TovanSerializationExtensions.h"

#include <cctype>
#include <charconv>

#include "platform/core/Format.h"

namespace tovan::TovanSerializationExtensions {
namespace {

// Converts int lists to comma-separated text and back, and strips white space. Reading is all or
// nothing: each piece is trimmed and parsed, and the first bad one discards the whole list. The
// cast to unsigned char matters because isspace is undefined for negative char values.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<int> ParseInt(std::string_view piece) {
  piece = Trim(piece);
  // from_chars takes "-" but not "+"; a "+" must be followed by a digit.
  if (!piece.empty() && piece.front() == '+') {
    piece.remove_prefix(1);
    // Without the digit test "+-5" would lose its plus and be read as -5.
    if (piece.empty() || !std::isdigit(static_cast<unsigned char>(piece.front()))) return std::nullopt;
  }
  int value = 0;
  auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  // from_chars stops quietly at the first character it can't use, so "12a" is caught only by the
  // end test; an empty or overflowing piece sets the error.
  if (error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string ToString(std::span<const int> values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ',';
    text += engine::ToString(values[i]);
  }
  return text;
}

std::optional<std::vector<int>> ListIntFromString(std::string_view text) {
  std::vector<int> values;
  // The loop would see one empty piece here and return none instead of an empty list.
  if (text.empty()) return values;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = text.find(',', start);
    std::optional<int> value = ParseInt(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (!value) return std::nullopt;
    values.push_back(*value);
    if (comma == std::string_view::npos) return values;
    // After a trailing comma `start` equals the text's size, which substr still accepts; the empty
    // piece then makes "1,2," fail.
    start = comma + 1;
  }
}

std::string RemoveWhiteSpace(std::string_view source) {
  std::string text;
  for (char c : source) {
    if (!IsBlank(c)) text += c;
  }
  return text;
}

}  // namespace tovan::TovanSerializationExtensions
