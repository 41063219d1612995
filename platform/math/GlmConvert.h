// GlmConvert: conversions between the engine's math types and glm, for the .cpp files that lean on glm.
// Kept out of the public headers so glm is compiled only where it is used.
#pragma once

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace engine::detail {

inline glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromGlm(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec4 ToGlm(Vector4 v) { return {v.x, v.y, v.z, v.w}; }
inline Vector4 FromGlm(glm::vec4 v) { return {v.x, v.y, v.z, v.w}; }

// WARNING: glm's quaternion constructor takes w first; its x, y, z, w members mean the same as ours.
inline glm::quat ToGlm(Quaternion q) { return glm::quat(q.w, q.x, q.y, q.z); }
inline Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

// Both store columns one after the other.
inline glm::mat4 ToGlm(const Matrix4x4& m) {
  return glm::mat4(ToGlm(m.GetColumn(0)), ToGlm(m.GetColumn(1)), ToGlm(m.GetColumn(2)), ToGlm(m.GetColumn(3)));
}
inline Matrix4x4 FromGlm(const glm::mat4& m) {
  return Matrix4x4(FromGlm(m[0]), FromGlm(m[1]), FromGlm(m[2]), FromGlm(m[3]));
}

/// The rotation whose matrix has the given unit, orthogonal columns (the images of +X, +Y and +Z).
inline Quaternion RotationFromColumns(Vector3 right, Vector3 up, Vector3 forward) {
  return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(up), ToGlm(forward))));
}

}  // namespace engine::detail
