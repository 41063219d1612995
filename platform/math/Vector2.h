// Vector2: a 2D float vector (screen, UI and board-plane positions) with the engine's helpers.
#pragma once

#include "platform/math/IndexCheck.h"
#include "platform/math/Mathf.h"

namespace engine {

/// Named values are static functions usable in constant expressions: Vector2::up(), Vector2::zero().
/// Vector2 converts implicitly to and from Vector3 and Vector4 (see there), as in the engines.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }
  static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
  static constexpr Vector2 negativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

  /// 0 is x, 1 is y; anything else throws std::out_of_range.
  constexpr float& operator[](int index) { return detail::CheckedIndex("Vector2", index, 2) == 0 ? x : y; }
  constexpr float operator[](int index) const { return detail::CheckedIndex("Vector2", index, 2) == 0 ? x : y; }

  constexpr void Set(float newX, float newY) {
    x = newX;
    y = newY;
  }

  float magnitude() const;
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  /// Unit length, or zero when the magnitude is below 1e-5.
  Vector2 normalized() const;
  void Normalize() { *this = normalized(); }
  /// Multiplies component by component, in place.
  constexpr void Scale(Vector2 scale) {
    x *= scale.x;
    y *= scale.y;
  }

  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b);
  /// `t` is clamped to [0, 1].
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  /// Moves `current` toward `target` by at most `maxDistanceDelta` without passing it.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  /// Unsigned angle in degrees, in [0, 180]; 0 when either vector is (nearly) zero.
  static float Angle(Vector2 from, Vector2 to);
  /// Angle in degrees, positive counter-clockwise (from right toward up).
  static float SignedAngle(Vector2 from, Vector2 to);
  /// The vector shortened to `maxLength` when longer.
  static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  /// Mirrors `direction` off the line with the given unit normal.
  static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
    float factor = -2.0f * Dot(normal, direction);
    return {factor * normal.x + direction.x, factor * normal.y + direction.y};
  }
  /// Rotated 90 degrees counter-clockwise: right becomes up.
  static constexpr Vector2 Perpendicular(Vector2 direction) { return {-direction.y, direction.x}; }

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
  friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
  friend constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
  friend constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
  constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
  constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
  constexpr Vector2& operator*=(float s) { return *this = *this * s; }
  constexpr Vector2& operator/=(float s) { return *this = *this / s; }
  /// Approximate, as in the engines: equal when the squared distance is below 1e-10.
  friend constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
};

}  // namespace engine
