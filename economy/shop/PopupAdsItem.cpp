// PopupAdsItem: shown over the current popup from whoever points it at an ad item.
#include "economy/shop/PopupAdsItem.h"

#include "kernel/core/RootView.h"
#include "platform/core/Log.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

// Opens the ad item popup over the current one and then hands it the key; the button is a thin
// caller of this static entry point, passing itself as the log context.
void PopupAdsItem::ShowNext(int adsItemKey, const engine::Object* context) {
  RootView* root = RootView::rootView();
  tovan::ScreenRoot* screens = root ? root->screenRoot.Get() : nullptr;
  PopupManager* popups = screens ? screens->popupManager.Get() : nullptr;
  PopupAdsItem* popup = popups ? popups->ShowPopupNext<PopupAdsItem>(WhenPopupClose::Close) : nullptr;
  if (!popup) {
    engine::Debug::LogError("tovan : the scene has no ad item popup", context);
    return;
  }
  // Runs on each opening, because one popup instance serves different items and would otherwise
  // keep the previous key.
  popup->SetData(adsItemKey);
}

void PopupAdsItemShowButton::OnClick() {
  BaseButton::OnClick();
  PopupAdsItem::ShowNext(adsItemKey, this);
}

}  // namespace tovan
