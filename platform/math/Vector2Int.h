// Vector2Int: a 2D integer vector (grid cells, pixel sizes) with exact equality and a value hash.
#pragma once

#include <cstddef>
#include <functional>

#include "platform/math/IndexCheck.h"
#include "platform/math/IntMath.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"

namespace engine {

/// Arithmetic wraps on overflow, as unchecked ints do in the engines, rather than being undefined behaviour.
struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x, int y) : x(x), y(y) {}
  constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  static constexpr Vector2Int zero() { return {0, 0}; }
  static constexpr Vector2Int one() { return {1, 1}; }
  static constexpr Vector2Int up() { return {0, 1}; }
  static constexpr Vector2Int down() { return {0, -1}; }
  static constexpr Vector2Int left() { return {-1, 0}; }
  static constexpr Vector2Int right() { return {1, 0}; }

  /// 0 is x, 1 is y; anything else throws std::out_of_range.
  constexpr int& operator[](int index) { return detail::CheckedIndex("Vector2Int", index, 2) == 0 ? x : y; }
  constexpr int operator[](int index) const { return detail::CheckedIndex("Vector2Int", index, 2) == 0 ? x : y; }

  constexpr void Set(int newX, int newY) { *this = {newX, newY}; }
  float magnitude() const;
  constexpr int sqrMagnitude() const { return detail::WrapAdd(detail::WrapMul(x, x), detail::WrapMul(y, y)); }
  /// Keeps each component within [min, max] of the bounds.
  constexpr void Clamp(Vector2Int min, Vector2Int max) {
    x = Mathf::Clamp(x, min.x, max.x);
    y = Mathf::Clamp(y, min.y, max.y);
  }

  static float Distance(Vector2Int a, Vector2Int b);
  static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return a * b; }
  /// Component-wise Mathf::FloorToInt, RoundToInt (half to even) and CeilToInt, saturating like them.
  static Vector2Int FloorToInt(Vector2 v);
  static Vector2Int RoundToInt(Vector2 v);
  static Vector2Int CeilToInt(Vector2 v);

  friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
    return {detail::WrapAdd(a.x, b.x), detail::WrapAdd(a.y, b.y)};
  }
  friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
    return {detail::WrapSub(a.x, b.x), detail::WrapSub(a.y, b.y)};
  }
  friend constexpr Vector2Int operator-(Vector2Int v) { return {detail::WrapNeg(v.x), detail::WrapNeg(v.y)}; }
  /// Component by component.
  friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) {
    return {detail::WrapMul(a.x, b.x), detail::WrapMul(a.y, b.y)};
  }
  friend constexpr Vector2Int operator*(Vector2Int v, int s) { return v * Vector2Int(s, s); }
  friend constexpr Vector2Int operator*(int s, Vector2Int v) { return v * Vector2Int(s, s); }
  /// Truncating division. Dividing by 0 logs an error and gives zero.
  friend Vector2Int operator/(Vector2Int v, int divisor);
  constexpr Vector2Int& operator+=(Vector2Int v) { return *this = *this + v; }
  constexpr Vector2Int& operator-=(Vector2Int v) { return *this = *this - v; }
  constexpr Vector2Int& operator*=(int s) { return *this = *this * s; }
  friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::Vector2Int> {
  std::size_t operator()(engine::Vector2Int v) const noexcept {
    using namespace engine::detail;
    return static_cast<std::size_t>(HashMix(HashMix(kHashSeed, v.x), v.y));
  }
};
