/*
 * Puts an aspect-dependent lens value, and optionally a height, on the camera. Start applies the
 * records if there are some, then looks through the chained adjusters for a canvas scaler one and
 * reports it as a conflict without removing it. The derived classes supply the records and say
 * which lens field is meant.
 */
#include "animation/resolution/CameraFovByResolution.h"

#include "animation/resolution/CanvasScalerByResolution.h"
#include "common/debug/FpsDebugController.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Camera.h"

namespace tovan {

void CameraLensByResolution::Start() {
  ByResolution::Start();
  if (HasRecords()) Apply();
  for (const engine::Ref<ByResolution>& other : others) {
    if (other && dynamic_cast<CanvasScalerByResolution*>(other.Get()))
      engine::Debug::LogError("remove this, cause conflict", this);
  }
}

// Without a camera on this object the height is left alone too. The caller's flag picks the lens
// field, not the camera's own projection mode.
void CameraLensByResolution::ApplyLens(float value, float posY, float recordAspect, bool orthographic) {
  engine::Camera* camera = GetComponent<engine::Camera>();
  if (!camera) return;
  if (orthographic) {
    camera->orthographicSize = value;
  } else {
    camera->fieldOfView = value;
  }
  FpsDebugController::message() =
      engine::Format("{0}/ CameraAspect{1}/{2}/{3}", Aspect(), camera->aspect(), recordAspect, value);
  if (usePos) {
    // The whole vector is read and written back so that x and z keep their values.
    engine::Vector3 local = transform()->localPosition();
    local.y = posY;
    transform()->SetLocalPosition(local);
  }
}

float CameraLensByResolution::CurrentLens(bool orthographic) const {
  const engine::Camera* camera = Cam();
  if (!camera) return 0.0f;
  return orthographic ? camera->orthographicSize : camera->fieldOfView;
}

float CameraLensByResolution::CurrentHeight() const { return transform()->localPosition().y; }

}  // namespace tovan
