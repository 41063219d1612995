// ActionShowPopup: shows a popup by its number, over the current one or on a set level; ActionShowPopupShopItem
// shows the single-item popup for one shop item the same way.
#pragma once

#include "animation/base/BaseActionScript.h"
#include "ui/popups/InScreenPopupEnum.h"

namespace tovan {

class BasePopup;
class PopupManager;

class ActionShowPopup : public BaseActionScript {
 public:
  TOVAN_TYPE(ActionShowPopup, BaseActionScript)

  InScreenPopupEnum popupEnum = InScreenPopupEnum::Shop;
  /// Over the current popup (level 1 while one is shown, else level 0) instead of on `popupLevel`.
  bool showNext = false;
  int popupLevel = 0;

  using BaseActionScript::StartAction;
  void StartAction() override;
  void Prepare() override {}

  /// Shows `popup` over the current one with `showNext`, else on `level`; closes on its own, no parameter.
  static void Show(tovan::PopupManager& manager, BasePopup* popup, bool showNext, int level);
};

/// Shows the single-item popup the same way, then points it at `shopItemKey`.
class ActionShowPopupShopItem : public BaseActionScript {
 public:
  TOVAN_TYPE(ActionShowPopupShopItem, BaseActionScript)

  int shopItemKey = 0;
  bool showNext = false;
  int popupLevel = 0;

  using BaseActionScript::StartAction;
  void StartAction() override;
  void Prepare() override {}
};

}  // namespace tovan
