// Vector4: a 4D float vector (homogeneous points, matrix columns, packed shader values).
#pragma once

#include "platform/math/IndexCheck.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

/// Named values are static functions usable in constant expressions: Vector4::zero().
struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z = 0.0f, float w = 0.0f) : x(x), y(y), z(z), w(w) {}
  /// w becomes 0.
  constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
  /// z and w become 0.
  constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}
  /// Drops w.
  constexpr operator Vector3() const { return {x, y, z}; }
  /// Drops z and w.
  constexpr operator Vector2() const { return {x, y}; }

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Vector4 positiveInfinity() {
    return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
  }
  static constexpr Vector4 negativeInfinity() {
    return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
  }

  /// 0 is x ... 3 is w; anything else throws std::out_of_range.
  constexpr float& operator[](int index) {
    switch (detail::CheckedIndex("Vector4", index, 4)) {
      case 0:
        return x;
      case 1:
        return y;
      case 2:
        return z;
      default:
        return w;
    }
  }
  constexpr float operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

  constexpr void Set(float newX, float newY, float newZ, float newW) { *this = {newX, newY, newZ, newW}; }

  float magnitude() const;
  constexpr float sqrMagnitude() const { return Dot(*this, *this); }
  /// Unit length, or zero when the magnitude is below 1e-5.
  Vector4 normalized() const;
  void Normalize() { *this = normalized(); }
  /// Multiplies component by component, in place.
  constexpr void Scale(Vector4 scale) { *this = Scale(*this, scale); }

  static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Distance(Vector4 a, Vector4 b);
  /// `t` is clamped to [0, 1].
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  /// Moves `current` toward `target` by at most `maxDistanceDelta` without passing it.
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
  static constexpr Vector4 Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static constexpr Vector4 Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }
  /// The part of `a` along `b`; zero when b is zero.
  static constexpr Vector4 Project(Vector4 a, Vector4 b) {
    float sqrLength = Dot(b, b);
    if (sqrLength < Mathf::Epsilon) return zero();
    return b * (Dot(a, b) / sqrLength);
  }

  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
  friend constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
  friend constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
  friend constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }
  friend constexpr Vector4 operator/(Vector4 v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
  constexpr Vector4& operator+=(Vector4 v) { return *this = *this + v; }
  constexpr Vector4& operator-=(Vector4 v) { return *this = *this - v; }
  constexpr Vector4& operator*=(float s) { return *this = *this * s; }
  constexpr Vector4& operator/=(float s) { return *this = *this / s; }
  /// Approximate, as in the engines: equal when the squared distance is below 1e-10.
  friend constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < 1e-10f; }
};

}  // namespace engine
