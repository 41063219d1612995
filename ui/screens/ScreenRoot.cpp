// ScreenRoot: the set-up and the screen switch.
#include "ui/screens/ScreenRoot.h"

#include "common/extensions/PositionExtensions.h"
#include "platform/engine/render/Camera.h"
#include "game/framework/BaseGameController.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "ui/dialogs/DialogController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/PlayScreen.h"

namespace tovan {
namespace {

void SetRaycaster(engine::GameObject* object, bool on) {
  if (!object) return;
  if (auto* raycaster = object->GetComponent<engine::ui::GraphicRaycaster>()) raycaster->SetEnabled(on);
}

}  // namespace

void ScreenRoot::Setup() {
  if (popupManager) popupManager->CheckRegister();
  if (dialogController) dialogController->CheckRegister();
}

void ScreenRoot::Show(BaseScreen* screen) {
  PlayerData().CheckAndTurnOnSave();
  if (!screen) return;
  if (BaseScreen* current = _current.Get(); current && current != screen) current->OnCloseHandler();
  _current = engine::Ref<BaseScreen>(screen);
  isPlayScreen = screen == playScreen.Get();
  if (tovan::BaseGameController* controller = BaseGameController()) controller->OnPlayScreens(isPlayScreen);
  screen->OnShowHandler();
}

void ScreenRoot::ShowStartScreen() {
  if (startScreen) Show(startScreen.Get());
}

void ScreenRoot::TurnRayCast(bool isOn) {
  if (engine::ui::EventSystem* events = engine::ui::EventSystem::current()) events->SetEnabled(isOn);
}

void ScreenRoot::TurnGraphicRaycaster(bool on) {
  if (BaseScreen* current = _current.Get()) SetRaycaster(current->gameObject(), on);
  if (PopupManager* popups = popupManager.Get()) {
    if (BasePopup* popup = popups->GetCurrentPopup()) SetRaycaster(popup->gameObject(), on);
  }
}

bool ScreenRoot::AnyPopupOrDialogShow() const {
  const PopupManager* popups = popupManager.Get();
  const DialogController* dialogs = dialogController.Get();
  return (popups && popups->AnyPopupShow()) || (dialogs && dialogs->AnyDialogShow());
}

engine::Vector2 ScreenRoot::WorldObjectScreenPosition(engine::Vector3 worldPosition) const {
  engine::Camera* camera = playerCam.Get();
  return camera ? TovanExtensions::WorldToAnchorPos(camera, worldPosition, canvasSize) : engine::Vector2();
}

}  // namespace tovan
