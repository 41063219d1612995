// Vector3: a 3D float vector in the engine's left-handed, Y-up world (+x right, +y up, +z forward).
#pragma once

#include <string>

#include "platform/math/IndexCheck.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"

namespace engine {

/// Named values are static functions usable in constant expressions: Vector3::forward(), Vector3::one().
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}
  /// z becomes 0.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}
  /// Drops z.
  constexpr operator Vector2() const { return {x, y}; }

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
  static constexpr Vector3 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity}; }
  static constexpr Vector3 negativeInfinity() {
    return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
  }

  /// 0 is x, 1 is y, 2 is z; anything else throws std::out_of_range.
  constexpr float& operator[](int index) {
    switch (detail::CheckedIndex("Vector3", index, 3)) {
      case 0:
        return x;
      case 1:
        return y;
      default:
        return z;
    }
  }
  constexpr float operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

  constexpr void Set(float newX, float newY, float newZ) {
    x = newX;
    y = newY;
    z = newZ;
  }

  float magnitude() const;
  /// "(x, y, z)" with two decimals, the engine's text form of a vector.
  std::string ToString() const;
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  /// Unit length, or zero when the magnitude is below 1e-5.
  Vector3 normalized() const;
  void Normalize() { *this = normalized(); }
  /// Multiplies component by component, in place.
  constexpr void Scale(Vector3 scale) { *this = Scale(*this, scale); }

  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  /// The usual component formula; in this left-handed world Cross(forward, right) == up.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b);
  /// `t` is clamped to [0, 1].
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  /// Moves `current` toward `target` by at most `maxDistanceDelta` without passing it.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
  /// Unsigned angle in degrees, in [0, 180]; 0 when either vector is (nearly) zero.
  static float Angle(Vector3 from, Vector3 to);
  /// Angle in degrees, positive when turning `from` to `to` is a positive rotation about `axis`
  /// (about up, forward toward right is positive).
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  /// The vector shortened to `maxLength` when longer.
  static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  /// The part of `vector` along `onNormal` (any length); zero when the normal is zero.
  static constexpr Vector3 Project(Vector3 vector, Vector3 onNormal) {
    float sqrLength = Dot(onNormal, onNormal);
    if (sqrLength < Mathf::Epsilon) return zero();
    float along = Dot(vector, onNormal) / sqrLength;
    return {onNormal.x * along, onNormal.y * along, onNormal.z * along};
  }
  /// `vector` with its part along `planeNormal` removed.
  static constexpr Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    Vector3 along = Project(vector, planeNormal);
    return {vector.x - along.x, vector.y - along.y, vector.z - along.z};
  }
  /// Mirrors `direction` off the plane with the given unit normal.
  static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
    float factor = -2.0f * Dot(normal, direction);
    return {factor * normal.x + direction.x, factor * normal.y + direction.y, factor * normal.z + direction.z};
  }

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
  friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
  friend constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
  friend constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
  constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
  constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
  constexpr Vector3& operator*=(float s) { return *this = *this * s; }
  constexpr Vector3& operator/=(float s) { return *this = *this / s; }
  /// Approximate, as in the engines: equal when the squared distance is below 1e-10.
  friend constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
};

}  // namespace engine
