// PopupLocationItemToggle: the duplicate check.
#include "ui/screens/PopupLocationItemToggle.h"

#include "kernel/events/SubjectController.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"
#include "widgets/screen/LocationManager.h"

namespace tovan {
namespace {

// Hides a counter when a popup on display has an anchor for the same location. OnKernelLoaded
// subscribes to popup changes, and each change runs Evaluate, which asks either the topmost popup
// or every popup level.
bool HasAnchor(const BasePopup& popup, LocationEnum location) {
  return popup.locationManager && popup.locationManager->GetLocation(location);
}

}  // namespace

void PopupLocationItemToggle::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  if (!turnOffForDuplicate) return;
  std::ignore = DisposeWith(SubjectController::PopupChanged().Subscribe([this](bool) { Evaluate(); }), *this);
}

void PopupLocationItemToggle::Evaluate() {
  tovan::ScreenRoot* screens = ScreenRoot();
  PopupManager* popups = screens ? screens->popupManager.Get() : nullptr;
  if (!popups) return;
  if (popupLevel2) {
    BasePopup* top = popups->GetCurrentPopup();
    engine::Debug::Log(std::string("currentPopup ") + (top ? top->gameObject()->name() : std::string("none")), this);
    // With no popup, or its own popup on top, the counter shows. Another popup on top without this
    // anchor leaves the object as it was.
    if (!top || top == thisPopup.Get()) {
      gameObject()->SetActive(true);
    } else if (HasAnchor(*top, location)) {
      gameObject()->SetActive(false);
    }
    return;
  }
  bool duplicated = false;
  // This sequence covers popups only, so the screen's own anchor never counts as a duplicate. It
  // is read lazily from the top, and the first match ends the walk.
  for (LocationManager* manager : screens->GetCurrentLocationManagers()) {
    if (manager->GetLocation(location)) {
      duplicated = true;
      break;
    }
  }
  gameObject()->SetActive(!duplicated);
}

}  // namespace tovan
