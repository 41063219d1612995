// PopupAdsItem and PopupAdsItemShowButton: the popup that offers one rewarded-ad item (when the player cannot afford
// something, or from the shop's video row), and the button that opens it; whoever shows it points its ad item view
// at the item.
#pragma once

#include "binding/buttons/AdsItemView.h"
#include "binding/buttons/BaseButton.h"
#include "kernel/core/RootView.h"
#include "platform/core/Log.h"
#include "platform/engine/Ref.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

class PopupAdsItem : public BasePopup {
 public:
  TOVAN_TYPE(PopupAdsItem, BasePopup)

  engine::Ref<AdsItemView> adsButton;
  /// An editor test value; nothing reads it.
  int testKey = 0;

  void SetData(int adsItemKey) {
    if (adsButton) adsButton->OverrideAdsItemKey(adsItemKey);
  }
  /// Shows the popup on the level over the current popup, closing back to it, pointed at `adsItemKey`; a scene
  /// without it is logged against `context`.
  static void ShowNext(int adsItemKey, const engine::Object* context) {
    RootView* root = RootView::rootView();
    tovan::ScreenRoot* screens = root ? root->screenRoot.Get() : nullptr;
    PopupManager* popups = screens ? screens->popupManager.Get() : nullptr;
    PopupAdsItem* popup = popups ? popups->ShowPopupNext<PopupAdsItem>(WhenPopupClose::Close) : nullptr;
    if (!popup) {
      engine::Debug::LogError("tovan : the scene has no ad item popup", context);
      return;
    }
    popup->SetData(adsItemKey);
  }
};

class PopupAdsItemShowButton : public BaseButton {
 public:
  TOVAN_TYPE(PopupAdsItemShowButton, BaseButton)

  /// The ad reward item the popup offers.
  int adsItemKey = 0;

  /// The preamble, then the ad item popup over the current popup, pointed at adsItemKey.
  void OnClick() override {
    BaseButton::OnClick();
    PopupAdsItem::ShowNext(adsItemKey, this);
  }
};

}  // namespace tovan
