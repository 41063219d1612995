// ScreenRoot: the set-up.
#include "ui/screens/ScreenRoot.h"

#include "common/extensions/PositionExtensions.h"
#include "platform/engine/render/Camera.h"
#include "ui/popups/PopupManager.h"

namespace tovan {

void ScreenRoot::Setup() {
  if (popupManager) popupManager->CheckRegister();
}

engine::Vector2 ScreenRoot::WorldObjectScreenPosition(engine::Vector3 worldPosition) const {
  engine::Camera* camera = playerCam.Get();
  return camera ? TovanExtensions::WorldToAnchorPos(camera, worldPosition, canvasSize) : engine::Vector2();
}

}  // namespace tovan
