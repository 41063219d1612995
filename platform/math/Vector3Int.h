// Vector3Int: a 3D integer vector (grid cells with a level) with exact equality and a value hash.
#pragma once

#include <cstddef>
#include <functional>

#include "platform/math/IndexCheck.h"
#include "platform/math/IntMath.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"

namespace engine {

/// Arithmetic wraps on overflow, as unchecked ints do in the engines, rather than being undefined behaviour.
struct Vector3Int {
  int x = 0;
  int y = 0;
  int z = 0;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x, int y, int z = 0) : x(x), y(y), z(z) {}
  /// z becomes 0.
  constexpr Vector3Int(Vector2Int v) : x(v.x), y(v.y) {}
  constexpr operator Vector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
  /// Drops z; explicit because it loses a coordinate.
  constexpr explicit operator Vector2Int() const { return {x, y}; }

  static constexpr Vector3Int zero() { return {0, 0, 0}; }
  static constexpr Vector3Int one() { return {1, 1, 1}; }
  static constexpr Vector3Int up() { return {0, 1, 0}; }
  static constexpr Vector3Int down() { return {0, -1, 0}; }
  static constexpr Vector3Int left() { return {-1, 0, 0}; }
  static constexpr Vector3Int right() { return {1, 0, 0}; }
  static constexpr Vector3Int forward() { return {0, 0, 1}; }
  static constexpr Vector3Int back() { return {0, 0, -1}; }

  /// 0 is x, 1 is y, 2 is z; anything else throws std::out_of_range.
  constexpr int& operator[](int index) {
    switch (detail::CheckedIndex("Vector3Int", index, 3)) {
      case 0:
        return x;
      case 1:
        return y;
      default:
        return z;
    }
  }
  constexpr int operator[](int index) const { return const_cast<Vector3Int&>(*this)[index]; }

  constexpr void Set(int newX, int newY, int newZ) { *this = {newX, newY, newZ}; }
  float magnitude() const;
  constexpr int sqrMagnitude() const {
    using namespace detail;
    return WrapAdd(WrapAdd(WrapMul(x, x), WrapMul(y, y)), WrapMul(z, z));
  }
  /// Keeps each component within [min, max] of the bounds.
  constexpr void Clamp(Vector3Int min, Vector3Int max) {
    x = Mathf::Clamp(x, min.x, max.x);
    y = Mathf::Clamp(y, min.y, max.y);
    z = Mathf::Clamp(z, min.z, max.z);
  }

  static float Distance(Vector3Int a, Vector3Int b);
  static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) { return a * b; }
  /// Component-wise Mathf::FloorToInt, RoundToInt (half to even) and CeilToInt, saturating like them.
  static Vector3Int FloorToInt(Vector3 v);
  static Vector3Int RoundToInt(Vector3 v);
  static Vector3Int CeilToInt(Vector3 v);

  friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
    using namespace detail;
    return {WrapAdd(a.x, b.x), WrapAdd(a.y, b.y), WrapAdd(a.z, b.z)};
  }
  friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
    using namespace detail;
    return {WrapSub(a.x, b.x), WrapSub(a.y, b.y), WrapSub(a.z, b.z)};
  }
  friend constexpr Vector3Int operator-(Vector3Int v) {
    using namespace detail;
    return {WrapNeg(v.x), WrapNeg(v.y), WrapNeg(v.z)};
  }
  /// Component by component.
  friend constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) {
    using namespace detail;
    return {WrapMul(a.x, b.x), WrapMul(a.y, b.y), WrapMul(a.z, b.z)};
  }
  friend constexpr Vector3Int operator*(Vector3Int v, int s) { return v * Vector3Int(s, s, s); }
  friend constexpr Vector3Int operator*(int s, Vector3Int v) { return v * Vector3Int(s, s, s); }
  /// Truncating division. Dividing by 0 logs an error and gives zero.
  friend Vector3Int operator/(Vector3Int v, int divisor);
  constexpr Vector3Int& operator+=(Vector3Int v) { return *this = *this + v; }
  constexpr Vector3Int& operator-=(Vector3Int v) { return *this = *this - v; }
  constexpr Vector3Int& operator*=(int s) { return *this = *this * s; }
  friend constexpr bool operator==(Vector3Int a, Vector3Int b) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::Vector3Int> {
  std::size_t operator()(engine::Vector3Int v) const noexcept {
    using namespace engine::detail;
    return static_cast<std::size_t>(HashMix(HashMix(HashMix(kHashSeed, v.x), v.y), v.z));
  }
};
