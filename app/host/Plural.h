// Plural: a count with its noun, as the host's result lines print it ("1 star", "3 stars", "0 stars").
#pragma once

#include <string>
#include <string_view>

namespace tovan::host {

/// `count` and `noun`, the noun taking an "s" unless the count is one.
std::string Plural(long long count, std::string_view noun);

}  // namespace tovan::host
