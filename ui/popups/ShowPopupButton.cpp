// ShowPopupButton: the popup shown by number or by name.
#include "ui/popups/ShowPopupButton.h"

#include "services/analytics/VorelLogs.h"
#include "ui/dialogs/DialogController.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupRateUs.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

// Turns a click into a popup. OnClick runs the shared steps and calls the derived button's
// ShowPopup, which asks the manager returned by Popups for a popup by number or by class name.
// Without a screen root or manager, ShowPopup returns null.
PopupManager* BaseShowPopupButton::Popups() {
  tovan::ScreenRoot* screens = ScreenRoot();
  return screens ? screens->popupManager.Get() : nullptr;
}

void BaseShowPopupButton::OnClick() {
  BaseButton::OnClick();
  ShowPopup();
  if (whenPopupClose != WhenPopupClose::OpenLastDialog) return;
  if (tovan::ScreenRoot* screens = ScreenRoot(); screens && screens->dialogController)
    screens->dialogController->CloseAll();
}

BasePopup* ShowPopupButton::ShowPopup() {
  PopupManager* popups = Popups();
  if (!popups) return nullptr;
  InScreenPopupEnum shown = popupEnum;
  // Close is passed to the manager as it is; any other value the manager does not have is replaced
  // by ComingSoon.
  if (shown != InScreenPopupEnum::Close && !popups->Exist(shown)) shown = InScreenPopupEnum::ComingSoon;
  // popupLevel counts only in the second case; ShowPopupNext is not given a level.
  BasePopup* popup = showPopupNext ? popups->ShowPopupNext(shown, whenPopupClose, parameter)
                                   : popups->ShowPopup(shown, popupLevel, whenPopupClose, parameter);
  // The test is on the popup returned, not on popupEnum, so a null result or the coming-soon
  // replacement logs no rating request.
  if (dynamic_cast<PopupRateUs*>(popup)) {
    Vorel::VorelLogShowRate record;
    record.open_by = Vorel::ShowRateOpenBy::user;
    record.action = Vorel::ShowRateAction::open;
    record.Post(false);
  }
  return popup;
}

// A name has no coming-soon replacement here, and showPopupNext is not read: the popup is
// requested at popupLevel.
BasePopup* ShowPopupButtonByName::ShowPopup() {
  PopupManager* popups = Popups();
  return popups ? popups->ShowPopup(popupClassName, popupLevel, whenPopupClose, parameter) : nullptr;
}

}  // namespace tovan
