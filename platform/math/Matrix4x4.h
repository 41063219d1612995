// Matrix4x4: a 4x4 float transform matrix, stored column by column, with the engine's builders.
#pragma once

#include "platform/math/IndexCheck.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace engine {

/// Columns are stored one after another (as graphics APIs take them); m(row, col) reads one entry and vectors are
/// columns, so A * B applies B first. Default-constructed matrices are the identity.
///
/// Camera matrices: Perspective and Ortho follow the OpenGL clip convention (x, y and z in -1..1) with a
/// right-handed view space in which the camera looks down view -Z. The world is left-handed with +Z forward, so a
/// camera builder flips z between the camera's object space and view space:
///   worldToCamera = Matrix4x4::Scale({1, 1, -1}) * cameraToWorld.inverse();   // cameraToWorld = TRS(pos, rot, 1)
///   ndc = (Matrix4x4::Perspective(fov, aspect, near, far) * worldToCamera).MultiplyPoint(worldPoint);
/// A point `near` units in front of the camera then lands on z -1, one `far` units in front on +1.
struct Matrix4x4 {
  constexpr Matrix4x4() = default;
  constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3) {
    SetColumn(0, column0);
    SetColumn(1, column1);
    SetColumn(2, column2);
    SetColumn(3, column3);
  }

  static constexpr Matrix4x4 identity() { return {}; }
  static constexpr Matrix4x4 zero() { return {Vector4::zero(), Vector4::zero(), Vector4::zero(), Vector4::zero()}; }

  /// Entry at `row` and `col`, each 0..3; anything else throws std::out_of_range.
  constexpr float& m(int row, int col) { return _m[Index(row, col)]; }
  constexpr float m(int row, int col) const { return _m[Index(row, col)]; }
  /// Entry by column-major index 0..15 (index = row + 4 * col); anything else throws std::out_of_range.
  constexpr float& operator[](int index) { return _m[detail::CheckedIndex("Matrix4x4", index, 16)]; }
  constexpr float operator[](int index) const { return _m[detail::CheckedIndex("Matrix4x4", index, 16)]; }
  /// The 16 entries in column-major order.
  constexpr const float* data() const { return _m; }

  constexpr Vector4 GetColumn(int col) const { return {m(0, col), m(1, col), m(2, col), m(3, col)}; }
  constexpr Vector4 GetRow(int row) const { return {m(row, 0), m(row, 1), m(row, 2), m(row, 3)}; }
  constexpr void SetColumn(int col, Vector4 v) {
    for (int row = 0; row < 4; ++row) m(row, col) = v[row];
  }
  constexpr void SetRow(int row, Vector4 v) {
    for (int col = 0; col < 4; ++col) m(row, col) = v[col];
  }

  /// Translation, then rotation, then scale as one matrix: T * R * S (scale applies first).
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  static constexpr Matrix4x4 Translate(Vector3 v) {
    Matrix4x4 result;
    result.SetColumn(3, {v.x, v.y, v.z, 1.0f});
    return result;
  }
  static Matrix4x4 Rotate(Quaternion q);
  static constexpr Matrix4x4 Scale(Vector3 v) {
    Matrix4x4 result;
    result.m(0, 0) = v.x;
    result.m(1, 1) = v.y;
    result.m(2, 2) = v.z;
    return result;
  }
  /// OpenGL-style projection (see above): `fov` is the vertical field of view in degrees, aspect = width / height.
  static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
  /// OpenGL-style orthographic projection of the view-space box (see above); near and far are distances along -Z.
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  /// An object-to-world matrix placing an object at `from` with its +Z toward `to` and +Y toward `up`
  /// (a camera's cameraToWorld, not a view matrix).
  static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

  /// The zero matrix when this one is singular.
  Matrix4x4 inverse() const;
  constexpr Matrix4x4 transpose() const { return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)}; }
  float determinant() const;
  /// The rotation part, with the scale divided out of the columns.
  Quaternion rotation() const;
  /// Lengths of the first three columns; a mirroring matrix reports it as a negative x.
  Vector3 lossyScale() const;

  /// Transforms a point, with the perspective divide by the resulting w.
  Vector3 MultiplyPoint(Vector3 point) const;
  /// Transforms a point by an affine matrix (no divide; the bottom row is ignored).
  constexpr Vector3 MultiplyPoint3x4(Vector3 point) const {
    return {Row3(0, point) + m(0, 3), Row3(1, point) + m(1, 3), Row3(2, point) + m(2, 3)};
  }
  /// Transforms a direction: rotation and scale only, no translation.
  constexpr Vector3 MultiplyVector(Vector3 vector) const { return {Row3(0, vector), Row3(1, vector), Row3(2, vector)}; }

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
  friend constexpr Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {Vector4::Dot(a.GetRow(0), v), Vector4::Dot(a.GetRow(1), v), Vector4::Dot(a.GetRow(2), v),
            Vector4::Dot(a.GetRow(3), v)};
  }
  /// Approximate, column by column, like Vector4's ==.
  friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int col = 0; col < 4; ++col) {
      if (!(a.GetColumn(col) == b.GetColumn(col))) return false;
    }
    return true;
  }

 private:
  static constexpr int Index(int row, int col) {
    return detail::CheckedIndex("Matrix4x4 row", row, 4) + 4 * detail::CheckedIndex("Matrix4x4 column", col, 4);
  }
  constexpr float Row3(int row, Vector3 v) const { return m(row, 0) * v.x + m(row, 1) * v.y + m(row, 2) * v.z; }

  float _m[16] = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace engine
