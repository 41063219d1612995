// ListIndex: how the int binding members index their lists with a value: within the list, or wrapped into it, and
// never read past its end.
#pragma once

#include <cstddef>
#include <string_view>

namespace tovan {

/// `v` as an index into a list of `count`, wrapped into [0, count) when `wrap` is set (negative values too); -1
/// when it still falls outside (an empty list included).
int ListIndex(int v, std::size_t count, bool wrap = false);
/// ListIndex, or an out-of-range error naming `what` when it falls outside.
std::size_t CheckedListIndex(std::string_view what, int v, std::size_t count, bool wrap = false);

}  // namespace tovan
