// ButtonOpenOffer: the offer's button.
#include "economy/shop/ButtonOpenOffer.h"

#include "economy/meta/CountDownView.h"
#include "economy/shop/PopupOffer.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/SerializableDictionary.h"
#include "kernel/shop/ShopDatabase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

// Ties a button's visibility to one timed offer. The offer is copied from the catalogue on first
// success and reused from then on, while a failed lookup is not kept, so the next call tries
// again. CheckActive uses that copy to show or hide the object and start the countdown, and a
// click passes the key to the offer popup, which does its own check.
const tovan::Offer* ButtonOpenOffer::Offer() const {
  if (!_offer) {
    const ShopDatabase* shop = Kernel::GetDatabase<ShopDatabase>();
    // A copy: a remote catalogue may replace the one the offer came from.
    if (const tovan::Offer* found = shop ? shop->GetOffer(key) : nullptr) _offer = *found;
  }
  return _offer ? &*_offer : nullptr;
}

void ButtonOpenOffer::OnKernelLoaded() {
  GetShopItemView::OnKernelLoaded();
  if (!btn) return;
  engine::Ref<ButtonOpenOffer> self(this);
  // The popup is resolved at click time, so a screen root or popup that is absent at load costs
  // nothing; a click that finds none does nothing.
  btn->onClick().AddListener([self] {
    tovan::ScreenRoot* screens = self ? ScreenRoot() : nullptr;
    PopupManager* popups = screens ? screens->popupManager.Get() : nullptr;
    PopupOffer* popup = popups ? popups->Resolve<PopupOffer>() : nullptr;
    if (popup) popup->CheckShow(self->key);
  });
}

void ButtonOpenOffer::CheckActive() {
  const tovan::Offer* offer = Offer();
  const bool active = offer && offer->IsOfferActive();
  gameObject()->SetActive(active);
  // Being set active is not enough: under an inactive parent the object is still not active in the
  // hierarchy, and no countdown starts until CheckActive runs again.
  if (!active || !gameObject()->activeInHierarchy() || !countDownView) return;
  engine::Ref<ButtonOpenOffer> self(this);
  countDownView->StartCountDown(engine::DateTime(tovan::Offer::TimeTick()[key]), [self] {
    if (self) self->gameObject()->SetActive(false);
  });
}

}  // namespace tovan
