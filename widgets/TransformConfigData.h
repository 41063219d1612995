// TransformConfigData: one recorded state of a transform (and its camera's size) for a screen aspect, and the named
// lists of them that presets choose between.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace tovan {

struct TransformConfigData {
  float aspect = 0.0f;
  /// Local position and scale, world rotation.
  engine::Vector3 position;
  engine::Vector3 scale{1.0f, 1.0f, 1.0f};
  engine::Quaternion quaternion = engine::Quaternion::identity();
  /// Orthographic size, or field of view for a perspective camera.
  float camSize = 0.0f;

  void Apply(engine::Transform& transform, bool pos, bool scale, bool rotate) const;
  /// Also sizes the camera: the orthographic size, or the field of view truncated to whole degrees.
  void Apply(engine::Transform& transform, engine::Camera& camera, bool orthographic, bool pos, bool scale,
             bool rotate) const;
};

struct ListTransformConfigData {
  std::string name;
  std::vector<TransformConfigData> list;
};

}  // namespace tovan
