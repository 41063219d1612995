// IndexCheck: the bounds check behind the math types' operator[] and m(row, col).
#pragma once

namespace engine::detail {

/// Throws std::out_of_range naming the type and the bad index.
[[noreturn]] void ThrowIndexOutOfRange(const char* typeName, int index, int size);

/// Returns `index` when it lies in [0, size); throws std::out_of_range otherwise.
constexpr int CheckedIndex(const char* typeName, int index, int size) {
  if (index < 0 || index >= size) ThrowIndexOutOfRange(typeName, index, size);
  return index;
}

}  // namespace engine::detail
