// MyArrayExtensions: the non-template helpers.
#include "common/extensions/MyArrayExtensions.h"

#include <cstdint>

#include "common/math/ClampToInt.h"

namespace tovan::MyArrayExtensions {

std::string toJoinString(std::span<const std::string> arrs) {
  std::string text;
  for (std::size_t i = 0; i < arrs.size(); ++i) {
    if (i > 0) text += ',';
    text += arrs[i];
  }
  return text;
}

int Sum(std::span<const int> arr) {
  // The exact running total is clamped only at the end, so INT_MAX, 1, -1 gives INT_MAX.
  std::int64_t sum = 0;
  for (int value : arr) sum += value;
  return ClampToInt(sum);
}

// Day 32 of 2024 gives 2024032. A day number stays below 1000, so years cannot overlap.
int ToEpoch(engine::DateTime dateTime) { return dateTime.Year() * 1000 + dateTime.DayOfYear(); }

}  // namespace tovan::MyArrayExtensions
