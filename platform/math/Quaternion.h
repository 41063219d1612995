// Quaternion: rotations in the engine's left-handed, Y-up world, with Euler angles applied Z, then X, then Y.
#pragma once

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

namespace engine {

/// Conventions, which the game relies on:
/// - a positive angle turns clockwise as seen from the tip of the axis: about +Y (seen from above), +Z turns toward +X;
/// - Euler(x, y, z) applies z about forward, then x about right, then y about up (q = qy * qx * qz);
/// - a * b applies b first, then a;
/// - LookRotation maps +Z onto the forward direction and +Y toward the up hint.
/// Default-constructed quaternions are the identity.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  /// Angles in degrees, applied z first, then x, then y.
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
  /// `angle` degrees about `axis` (normalised here); the identity for a zero axis.
  static Quaternion AngleAxis(float angle, Vector3 axis);
  /// Turns +Z onto `forward` and +Y as close to `upwards` as it can. A zero forward gives the identity; an up hint
  /// parallel to forward falls back to the shortest turn from +Z.
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
  /// The shortest rotation turning the direction `from` onto `to`.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  /// The reverse rotation (for non-unit input, conjugate over squared norm); the identity for a zero quaternion.
  static constexpr Quaternion Inverse(Quaternion q) {
    float sqrNorm = Dot(q, q);
    if (sqrNorm == 0.0f) return identity();
    return {-q.x / sqrNorm, -q.y / sqrNorm, -q.z / sqrNorm, q.w / sqrNorm};
  }
  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  /// Angle in degrees between two rotations, in [0, 180].
  static float Angle(Quaternion a, Quaternion b);
  /// Spherical interpolation along the shorter arc; `t` is clamped to [0, 1].
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  /// Normalised linear interpolation along the shorter arc; `t` is clamped to [0, 1].
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  /// Turns `from` toward `to` by at most `maxDegreesDelta` degrees.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

  /// Degrees, each in [0, 360), decomposed in the Euler order (z, then x, then y). At x = 90 or 270 only the sum or
  /// difference of y and z is defined; z is then 0.
  Vector3 eulerAngles() const;
  /// Unit length, or the identity when the quaternion is (nearly) zero.
  Quaternion normalized() const;
  void Normalize() { *this = normalized(); }
  /// `angle` in degrees, [0, 360]; `axis` is a unit vector (+X when the angle is 0).
  void ToAngleAxis(float& angle, Vector3& axis) const;

  /// The rotation that applies b first, then a.
  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  /// Rotates a point or direction (q is taken to be unit length).
  friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    // v + 2w(u x v) + 2u x (u x v), with u the vector part.
    Vector3 u(q.x, q.y, q.z);
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
  }
  /// Approximate: the same rotation when |Dot(a, b)| > 1 - 1e-6, so q and -q are equal.
  friend constexpr bool operator==(Quaternion a, Quaternion b) { return Mathf::Abs(Dot(a, b)) > 1.0f - 1e-6f; }
};

}  // namespace engine
