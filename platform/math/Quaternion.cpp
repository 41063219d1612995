// Quaternion: construction from angles and directions, decomposition and interpolation.
#include "platform/math/Quaternion.h"

#include <cmath>

#include "platform/math/GlmConvert.h"

namespace engine {
namespace {

// Maps degrees from atan2's (-180, 180] into [0, 360).
float WrapDegrees(float degrees) {
  if (degrees < 0.0f) degrees += 360.0f;
  // A tiny negative angle plus 360 rounds to 360 in float.
  if (degrees >= 360.0f) degrees -= 360.0f;
  return degrees + 0.0f;  // turns -0 into +0
}

// Below this |cos x| the Euler decomposition treats x as exactly +-90 degrees. It balances the float noise of the
// matrix entries (about 2e-7) against the error of ignoring the remaining cos x: both stay near 5e-4 radians.
constexpr float kGimbalCos = 5e-4f;

}  // namespace

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  Vector3 unit = axis.normalized();
  if (unit == Vector3::zero()) return identity();
  float half = angle * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) * AngleAxis(z, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const {
  Quaternion q = normalized();
  // Entries of the rotation matrix R = Ry * Rx * Rz (row, column):
  //   m02 = sy cx   m12 = -sx   m22 = cy cx   m10 = cx sz   m11 = cx cz   m00, m20: y -/+ z when cx = 0.
  float m02 = 2.0f * (q.x * q.z + q.w * q.y);
  float m12 = 2.0f * (q.y * q.z - q.w * q.x);
  float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
  float m10 = 2.0f * (q.x * q.y + q.w * q.z);
  float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
  float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
  float m20 = 2.0f * (q.x * q.z - q.w * q.y);

  float cosX = std::sqrt(m02 * m02 + m22 * m22);
  float angleX = std::atan2(-m12, cosX);
  float angleY = 0.0f;
  float angleZ = 0.0f;
  if (cosX > kGimbalCos) {
    angleY = std::atan2(m02, m22);
    angleZ = std::atan2(m10, m11);
  } else {
    // Gimbal lock: y and z turn about the same axis, so all of it goes into y.
    angleY = std::atan2(-m20, m00);
  }
  return {WrapDegrees(angleX * Mathf::Rad2Deg), WrapDegrees(angleY * Mathf::Rad2Deg),
          WrapDegrees(angleZ * Mathf::Rad2Deg)};
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.normalized();
  Vector3 b = to.normalized();
  if (a == Vector3::zero() || b == Vector3::zero()) return identity();
  float cosAngle = Vector3::Dot(a, b);
  if (cosAngle < -0.999999f) {
    // Opposite directions: half a turn about any axis at right angles to `from`.
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  // The half-way quaternion: (a x b, 1 + a.b) normalised has half the angle between a and b.
  Vector3 c = Vector3::Cross(a, b);
  return Quaternion(c.x, c.y, c.z, 1.0f + cosAngle).normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return identity();
  Vector3 right = Vector3::Cross(upwards, f);
  if (right.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
  right.Normalize();
  return detail::RotationFromColumns(right, Vector3::Cross(f, right), f);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  float cosHalf = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
  return a == b ? 0.0f : std::acos(cosHalf) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float cosAngle = Dot(a, b);
  if (cosAngle < 0.0f) {  // q and -q are the same rotation; take the shorter arc
    b = {-b.x, -b.y, -b.z, -b.w};
    cosAngle = -cosAngle;
  }
  if (cosAngle > 0.9995f) return LerpUnclamped(a, b, t);  // sin(angle) is too small to divide by
  float angle = std::acos(cosAngle);
  float sinAngle = std::sin(angle);
  float wa = std::sin((1.0f - t) * angle) / sinAngle;
  float wb = std::sin(t * angle) / sinAngle;
  return Quaternion(wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w).normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t)
      .normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::normalized() const {
  float length = std::sqrt(Dot(*this, *this));
  if (length < 1e-20f) return identity();
  return {x / length, y / length, z / length, w / length};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  Quaternion q = normalized();
  // atan2 of the vector part's length keeps small angles precise, where acos(w) would not.
  float sinHalf = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
  angle = 2.0f * std::atan2(sinHalf, q.w) * Mathf::Rad2Deg;
  axis = sinHalf > 1e-7f ? Vector3(q.x, q.y, q.z) / sinHalf : Vector3::right();
}

}  // namespace engine
