// Matrix4x4: the builders and the operations that glm does for us.
#include "platform/math/Matrix4x4.h"

#include "platform/math/GlmConvert.h"

namespace engine {

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  Matrix4x4 result = Rotate(rotation);
  for (int col = 0; col < 3; ++col) result.SetColumn(col, result.GetColumn(col) * scale[col]);
  result.SetColumn(3, {position.x, position.y, position.z, 1.0f});
  return result;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  // Each column is the image of one axis, so this agrees with q * v by construction.
  Vector3 right = q * Vector3::right();
  Vector3 up = q * Vector3::up();
  Vector3 forward = q * Vector3::forward();
  return {Vector4(right), Vector4(up), Vector4(forward), {0.0f, 0.0f, 0.0f, 1.0f}};
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
  return detail::FromGlm(glm::perspectiveRH_NO(fov * Mathf::Deg2Rad, aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  return detail::FromGlm(glm::orthoRH_NO(left, right, bottom, top, zNear, zFar));
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Matrix4x4 Matrix4x4::inverse() const {
  if (determinant() == 0.0f) return zero();
  return detail::FromGlm(glm::inverse(detail::ToGlm(*this)));
}

float Matrix4x4::determinant() const { return glm::determinant(detail::ToGlm(*this)); }

Vector3 Matrix4x4::lossyScale() const {
  Vector3 x = GetColumn(0);
  Vector3 y = GetColumn(1);
  Vector3 z = GetColumn(2);
  float mirror = Vector3::Dot(Vector3::Cross(x, y), z) < 0.0f ? -1.0f : 1.0f;
  return {x.magnitude() * mirror, y.magnitude(), z.magnitude()};
}

Quaternion Matrix4x4::rotation() const {
  Vector3 scale = lossyScale();
  if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) return Quaternion::identity();
  Vector3 x = GetColumn(0);
  Vector3 y = GetColumn(1);
  Vector3 z = GetColumn(2);
  return detail::RotationFromColumns(x / scale.x, y / scale.y, z / scale.z);
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
  Vector4 result = *this * Vector4(point.x, point.y, point.z, 1.0f);
  return Vector3(result) / result.w;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  return detail::FromGlm(detail::ToGlm(a) * detail::ToGlm(b));
}

}  // namespace engine
