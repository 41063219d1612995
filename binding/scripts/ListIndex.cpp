// ListIndex: the bounds of a member's list.
#include "binding/scripts/ListIndex.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tovan {

int ListIndex(int v, std::size_t count, bool wrap) {
  // Signed 64-bit, so a negative `v` compares correctly with the count.
  const auto n = static_cast<std::int64_t>(count);
  std::int64_t w = v;
  // The second step lifts negative remainders: -7 in a list of 5 gives -2, then 3. An empty list
  // skips this, avoiding a division by zero, and yields -1.
  if (wrap && n > 0) w = ((w % n) + n) % n;
  return w >= 0 && w < n ? static_cast<int>(w) : -1;
}

std::size_t CheckedListIndex(std::string_view what, int v, std::size_t count, bool wrap) {
  const int i = ListIndex(v, count, wrap);
  if (i < 0) throw std::out_of_range(std::string(what) + " " + std::to_string(v) + " of " + std::to_string(count));
  return static_cast<std::size_t>(i);
}

}  // namespace tovan
