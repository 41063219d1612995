// ColorUtility: html hex and colour-name parsing, and upper-case hex output.
#include "platform/math/ColorUtility.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace engine {
namespace {

// Turns html colour text into a Color and back, with Color32 as the form in between.
// TryParseHtmlString sends text that starts with '#' to ParseHex and compares other text with the
// name table; both paths fill one optional, which decides success. The output methods let Color32
// clamp and round the channels before Hex writes them.
struct NamedColor {
  std::string_view name;
  Color32 color;
};

// The basic html colour names, with their html values (html "yellow" is pure yellow, unlike Color::yellow()).
constexpr NamedColor kNamedColors[] = {
    {"aqua", {0, 255, 255}},    {"black", {0, 0, 0}},       {"blue", {0, 0, 255}},          {"brown", {165, 42, 42}},
    {"cyan", {0, 255, 255}},    {"darkblue", {0, 0, 160}},  {"fuchsia", {255, 0, 255}},     {"gray", {128, 128, 128}},
    {"green", {0, 128, 0}},     {"grey", {128, 128, 128}},  {"lightblue", {173, 216, 230}}, {"lime", {0, 255, 0}},
    {"magenta", {255, 0, 255}}, {"maroon", {128, 0, 0}},    {"navy", {0, 0, 128}},          {"olive", {128, 128, 0}},
    {"orange", {255, 165, 0}},  {"purple", {128, 0, 128}},  {"red", {255, 0, 0}},           {"silver", {192, 192, 192}},
    {"teal", {0, 128, 128}},    {"white", {255, 255, 255}}, {"yellow", {255, 255, 0}},
};

// An empty result marks a bad character, which keeps it apart from the valid digit 0.
std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Changes ASCII letters only, so matching does not depend on the locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// Hex digits after the '#': one per channel (doubled, so F means FF) or two per channel; 3 or 4 channels.
std::optional<Color32> ParseHex(std::string_view digits) {
  // Lengths other than 3 and 4 are read as two digits per channel, and the next check refuses
  // those that do not fit: 5 digits leave a remainder, and 2 or 10 give 1 or 5 channels.
  std::size_t perChannel = digits.size() == 3 || digits.size() == 4 ? 1 : 2;
  std::size_t channels = digits.size() / perChannel;
  if (digits.size() % perChannel != 0 || channels < 3 || channels > 4) return std::nullopt;
  // The last byte starts at 255, so text with three channels comes out opaque.
  std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
  for (std::size_t channel = 0; channel < channels; ++channel) {
    int value = 0;
    for (std::size_t i = 0; i < 2; ++i) {
      // With one digit per channel both passes read the same digit: "F80" gives 15 * 16 + 15 =
      // 255, then 8 * 16 + 8 = 136, then 0.
      auto digit = HexDigit(digits[channel * perChannel + (perChannel == 1 ? 0 : i)]);
      if (!digit) return std::nullopt;
      value = value * 16 + *digit;
    }
    bytes[channel] = static_cast<std::uint8_t>(value);
  }
  return Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Hex(std::initializer_list<std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (std::uint8_t byte : bytes) {
    // The high four bits come first, so 165 (10 * 16 + 5) is written as "A5".
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view html, Color& color) {
  std::optional<Color32> parsed;
  if (!html.empty() && html.front() == '#') {
    parsed = ParseHex(html.substr(1));
  } else {
    for (const NamedColor& named : kNamedColors) {
      if (EqualsIgnoringCase(html, named.name)) parsed = named.color;
    }
  }
  if (!parsed) return false;
  // Reached only after a successful parse, so a failure leaves the caller's colour alone. The
  // conversion from Color32 divides each byte by 255.
  color = *parsed;
  return true;
}

std::string ColorUtility::ToHtmlStringRGB(Color color) {
  Color32 bytes(color);
  return Hex({bytes.r, bytes.g, bytes.b});
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
  Color32 bytes(color);
  return Hex({bytes.r, bytes.g, bytes.b, bytes.a});
}

}  // namespace engine
