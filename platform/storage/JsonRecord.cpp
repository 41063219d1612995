// JsonRecord: the non-template pieces of reading and writing records: error texts, number and string text, parsing.
#include "platform/storage/JsonRecord.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "platform/storage/JsonParse.h"

namespace engine::detail {

std::string JsonPath::ToString() const {
  std::string text = parent ? parent->ToString() : std::string();
  if (isElement) return text + "[" + std::to_string(index) + "]";
  if (member.empty()) return text;
  return text.empty() ? std::string(member) : text + "." + std::string(member);
}

JsonFallbacks* JsonPath::Fallbacks() const { return parent ? parent->Fallbacks() : fallbacks; }

JsonReadResult Failure(const JsonPath& at, const std::string& problem) {
  std::string path = at.ToString();
  return JsonReadResult::Failure(path.empty() ? problem : path + ": " + problem);
}

JsonReadResult WrongType(const JsonPath& at, std::string_view expected, const Json& found) {
  // A number is shown as itself (1.5 where an integer belongs); other values only by kind, keeping logs short.
  std::string shown = found.is_number() ? found.dump() : found.type_name();
  return Failure(at, "expected " + std::string(expected) + ", found " + shown);
}

JsonReadResult Unfit(const JsonPath& at, const std::string& problem) {
  JsonFallbacks* fallbacks = at.Fallbacks();
  if (!fallbacks) return Failure(at, problem);
  fallbacks->push_back({at.ToString(), problem});
  return JsonReadResult::Ok();
}

JsonReadResult OutOfRange(const JsonPath& at, const Json& found, std::string_view typeName) {
  return Unfit(at, found.dump() + " does not fit in " + std::string(typeName));
}

std::string IntegerTypeName(int bits, bool isSigned) {
  return (isSigned ? "a " : "an unsigned ") + std::to_string(bits) + "-bit integer";
}

Json ShortestFloat(float value) { return Json(ShortestDouble(value)); }

double ShortestDouble(float value) {
  // nlohmann prints the shortest text of a double; the float widened as is would print as 0.30000001192092896.
  if (!std::isfinite(value)) return static_cast<double>(value);
  char text[32];
  auto printed = std::to_chars(text, text + sizeof text, value);
  double shortest = 0.0;
  std::from_chars(text, printed.ptr, shortest);
  return shortest;
}

namespace {

// The library's escapes for ASCII, by character: the letter of a short form after its backslash ('u' for the
// other control characters, written as lower-case \u00xx), 0 for a character written as it is.
constexpr std::array<char, 0x80> kEscapes = [] {
  std::array<char, 0x80> escapes{};
  for (int c = 0; c < 0x20; ++c) escapes[c] = 'u';
  escapes['\b'] = 'b';
  escapes['\t'] = 't';
  escapes['\n'] = 'n';
  escapes['\f'] = 'f';
  escapes['\r'] = 'r';
  escapes['"'] = '"';
  escapes['\\'] = '\\';
  return escapes;
}();

}  // namespace

void AppendJsonString(std::string_view text, std::string& out) {
  // The escaped length first, so the text is written in one pass into room made once: a record's text holds a
  // whole record file's text, its quotes every few characters.
  std::size_t length = text.size() + 2;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      out += Json(std::string(text)).dump();
      return;
    }
    length += kEscapes[byte] == 0 ? 0 : kEscapes[byte] == 'u' ? 5 : 1;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  const std::size_t start = out.size();
  out.resize(start + length);
  char* to = out.data() + start;
  *to++ = '"';
  for (const char c : text) {
    const char escape = kEscapes[static_cast<unsigned char>(c)];
    if (escape == 0) {
      *to++ = c;
      continue;
    }
    *to++ = '\\';
    *to++ = escape;
    if (escape != 'u') continue;
    *to++ = '0';
    *to++ = '0';
    *to++ = kHex[(c >> 4) & 0xF];
    *to++ = kHex[c & 0xF];
  }
  *to = '"';
}

void AppendJsonNumber(double value, std::string& out) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  // The library's own shortest-digits printer, so the text is the one its dump gives.
  char text[64];
  out.append(text, nlohmann::detail::to_chars(text, text + sizeof text, value));
}

JsonReadResult ParseJson(std::string_view text, Json& json) { return engine::ParseJson<Json>(text, json); }

}  // namespace engine::detail

namespace engine {

namespace {

/// The deepest nesting of arrays and objects outside strings; stops counting once past `limit`.
int NestingDepth(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size() && deepest <= limit; ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

std::string JsonTextProblem(std::string_view text) {
  if (text.size() > detail::kMaxJsonTextBytes)
    return "a text of " + std::to_string(text.size()) + " bytes is over the limit of " +
           std::to_string(detail::kMaxJsonTextBytes) + " bytes";
  if (NestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth)
    return "a text nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
  return "";
}

}  // namespace engine
