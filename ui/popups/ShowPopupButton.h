// ShowPopupButton: buttons that show a popup: by its number (a popup the scene lacks shows the coming-soon popup)
// or by its class name; with OpenLastDialog every dialog closes, to reopen when the popup closes.
#pragma once

#include <string>

#include "binding/buttons/BaseButton.h"
#include "common/grid/CustomParameter.h"
#include "ui/popups/InScreenPopupEnum.h"

namespace tovan {

class BasePopup;
class PopupManager;

class BaseShowPopupButton : public BaseButton {
 public:
  TOVAN_TYPE(BaseShowPopupButton, BaseButton)

  /// Show on the next level instead of popupLevel.
  bool showPopupNext = false;
  int popupLevel = 0;
  WhenPopupClose whenPopupClose = WhenPopupClose::Close;
  CustomParameter parameter;

  /// The preamble, the popup, then with OpenLastDialog the close of every dialog.
  void OnClick() override;
  /// The popup shown, or none.
  virtual BasePopup* ShowPopup() = 0;

 protected:
  static PopupManager* Popups();
};

class ShowPopupButton : public BaseShowPopupButton {
 public:
  TOVAN_TYPE(ShowPopupButton, BaseShowPopupButton)

  InScreenPopupEnum popupEnum = InScreenPopupEnum::Close;

  BasePopup* ShowPopup() override;
  /// Clicks it from code.
  void Invoke() { OnClick(); }
};

class ShowPopupButtonByName : public BaseShowPopupButton {
 public:
  TOVAN_TYPE(ShowPopupButtonByName, BaseShowPopupButton)

  std::string popupClassName;

  BasePopup* ShowPopup() override;
};

}  // namespace tovan
