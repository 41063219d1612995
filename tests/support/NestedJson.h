// NestedJson: hostile JSON texts nested deep, for the tests of the parse entry's nesting bound.
#pragma once

#include <cstddef>
#include <string>

namespace testkit {

/// `depth` nested objects, the innermost holding 0, with a member after the nest (`{"x":{"a":{"a":0}},"y":0}`), as a
/// hostile file would hold: the member after is what makes the library copy the deep tree.
inline std::string NestedJson(int depth) {
  std::string text = "{\"x\":";
  for (int i = 1; i < depth; ++i) text += "{\"a\":";
  text += "0";
  text.append(static_cast<std::size_t>(depth - 1), '}');
  return text + ",\"y\":0}";
}

}  // namespace testkit
