// PopupOffer: the shown offer and its follow.
#include "economy/shop/PopupOffer.h"

#include "economy/shop/ShopItemViewSpecialOffer.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactiveSessionData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/shop/Offer.h"
#include "kernel/shop/ShopDatabase.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "ui/popups/PopupManager.h"

namespace tovan {

// Shows one offer view at a time and closes the popup when that offer ends. CheckShow stores the
// key, verifies the offer, hides the other views and then subscribes to OfferActivated; the
// subscription compares each announced key with the stored one and asks the catalogue again before
// closing.
bool PopupOffer::Contains(int key) const {
  for (const auto& view : offers) {
    if (view && view->Key() == key) return true;
  }
  return false;
}

void PopupOffer::CheckShow(int key) {
  _key = key;
  const ShopDatabase* catalogue = Kernel::GetDatabase<ShopDatabase>();
  const Offer* offer = catalogue ? catalogue->GetOffer(key) : nullptr;
  if (!offer || !offer->IsOfferActive()) {
    // The key is already stored, so if this popup is open with a follow in place, the announcement
    // also reaches that follow, which finds the offer inactive and can close the popup.
    SubjectController::OfferActivated().OnNext(key);
    return;
  }
  // All views are hidden before the popup appears, so the view of an earlier key does not show
  // beside the new one.
  HideOffers();
  Show();
  SessionData().offerChecker.Set(key, true);
  for (const auto& view : offers) {
    if (!view || view->Key() != key) continue;
    view->gameObject()->SetActive(true);
    if (auto* special = dynamic_cast<ShopItemViewSpecialOffer*>(view.Get())) special->AnimIn();
    DailyData().offerPopupShowed.Set(key, true);
    FollowOffer();
    return;
  }
  engine::Debug::LogError(engine::Format("not found offer {0}", key), this);
}

void PopupOffer::LogCustomInt(int value) {
  BasePopup::LogCustomInt(value);
  HideOffers();
  Show();
  SessionData().offerChecker.Set(value, true);
  // The value is an index here, not an offer key: with three views 0 to 2 are accepted, and -1 or
  // 3 leaves every view hidden.
  if (value >= 0 && static_cast<std::size_t>(value) < offers.size() && offers[static_cast<std::size_t>(value)]) {
    offers[static_cast<std::size_t>(value)]->gameObject()->SetActive(true);
  }
}

void PopupOffer::HideOffers() {
  for (const auto& view : offers) {
    if (view) view->gameObject()->SetActive(false);
  }
}

void PopupOffer::FollowOffer() {
  // Replaced at each show: follows piled up over the run would close as many popups as the offer had shows.
  engine::Ref<PopupOffer> self(this);
  _follow.Set(SubjectController::OfferActivated().Subscribe([self](int key) {
    if (!self || key != self->_key) return;
    const ShopDatabase* catalogue = Kernel::GetDatabase<ShopDatabase>();
    const Offer* offer = catalogue ? catalogue->GetOffer(key) : nullptr;
    PopupManager* manager = self->Manager();
    // An announcement can also mean that the offer has started, so the popup stays open while the
    // offer is active; a missing offer counts as ended.
    if (offer && offer->IsOfferActive()) return;
    if (manager && dynamic_cast<PopupOffer*>(manager->GetCurrentPopup())) self->Close();
  }));
}

}  // namespace tovan
