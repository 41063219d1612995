// JsonParse: the one entry through which every JSON text the game reads (stored, shipped or remote) is parsed, with
// its size cap and nesting bound checked on the text first.
#pragma once

#include <string>
#include <string_view>

#include "platform/storage/JsonRecord.h"

namespace engine {

/// The deepest nesting of arrays and objects read. No record nests more than a dozen levels; the bound keeps a
/// hostile text from overflowing the stack, which the library's recursive build and copies of the tree would do.
inline constexpr int kMaxJsonDepth = 32;

/// Why `text` is refused before it is parsed (over detail::kMaxJsonTextBytes, or nested deeper than kMaxJsonDepth), or
/// "".
std::string JsonTextProblem(std::string_view text);

/// The text as a document of type J (Json, or the library's other document types): malformed text, a text
/// JsonTextProblem refuses or any library error is a failure. Never throws.
template <class J>
JsonReadResult ParseJson(std::string_view text, J& json) {
  if (std::string problem = JsonTextProblem(text); !problem.empty()) return JsonReadResult::Failure(problem);
  try {
    json = J::parse(text);
    return JsonReadResult::Ok();
  } catch (const typename J::exception& error) {
    // Not only syntax: a number too large for a double (1e999) is the library's out_of_range.
    return JsonReadResult::Failure(std::string("malformed JSON: ") + error.what());
  }
}

}  // namespace engine
