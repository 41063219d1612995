// Unit: the value of streams that only say "it happened" (a click, a frame, a completion).
#pragma once

namespace rx {

/// The one value of an event without data; all units are equal.
struct Unit {
  constexpr bool operator==(const Unit&) const = default;
};

}  // namespace rx
