// WholeNumber: reads a whole number from a command-line or text field strictly: all of the text, in range, no sign
// for an unsigned type; anything else is none, never a wrapped or truncated value.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace engine {

template <class Int>
std::optional<Int> ParseWholeNumber(std::string_view text) {
  Int value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace engine
