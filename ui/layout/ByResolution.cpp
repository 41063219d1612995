/*
 * Finds the camera an aspect adjuster measures, looked up afresh at each call so later changes
 * count.
 */
#include "ui/layout/ByResolution.h"

#include "platform/engine/render/Camera.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

engine::Camera* ByResolution::Cam() const {
  if (sourceCamera) return sourceCamera.Get();
  const tovan::ScreenRoot* screenRoot = ScreenRoot();
  return screenRoot ? screenRoot->playerCam.Get() : nullptr;
}

}  // namespace tovan
