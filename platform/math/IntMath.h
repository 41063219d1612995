// IntMath: int arithmetic that wraps on overflow (as the engines' unchecked ints do) instead of being
// undefined behaviour, and the hash mixing of the integer vectors.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::detail {

constexpr int WrapAdd(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr int WrapSub(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr int WrapMul(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
constexpr int WrapNeg(int a) { return WrapSub(0, a); }
/// Truncating division; `b` must not be 0. INT_MIN / -1 wraps to INT_MIN.
constexpr int WrapDiv(int a, int b) { return b == -1 ? WrapNeg(a) : a / b; }

/// Folds one more int into a running hash (64-bit FNV-1a style mixing, so nearby cells spread out).
constexpr std::uint64_t HashMix(std::uint64_t hash, int value) {
  return (hash ^ static_cast<std::uint32_t>(value)) * 0x100000001B3ull;
}
constexpr std::uint64_t kHashSeed = 0xCBF29CE484222325ull;

}  // namespace engine::detail
