/*
 * Writes a recorded state onto a live transform, part by part as the flags allow, and in the
 * longer overload onto a camera too.
 */
#include "widgets/TransformConfigData.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/engine/render/Camera.h"

namespace tovan {

void TransformConfigData::Apply(engine::Transform& transform, bool pos, bool scaleOn, bool rotate) const {
  if (pos) transform.SetLocalPosition(position);
  if (scaleOn) transform.SetLocalScale(scale);
  if (rotate) transform.SetRotation(quaternion);
}

void TransformConfigData::Apply(engine::Transform& transform, engine::Camera& camera, bool orthographic, bool pos,
                                bool scaleOn, bool rotate) const {
  Apply(transform, pos, scaleOn, rotate);
  // The caller's flag picks the field; the camera's own projection setting is not consulted.
  if (orthographic) {
    camera.orthographicSize = camSize;
  } else {
    camera.fieldOfView = std::trunc(camSize);
  }
}

}  // namespace tovan
