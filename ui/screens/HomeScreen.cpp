// HomeScreen: the subscription reward.
#include "ui/screens/HomeScreen.h"

#include <functional>
#include <memory>

#include "common/extensions/TimingExtensions.h"
#include "kernel/core/Kernel.h"
#include "kernel/events/SubjectController.h"
#include "kernel/shop/ShopDatabase.h"
#include "model/GameHooks.h"
#include "platform/rx/FrameSources.h"
#include "ui/popups/OfferPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

// Picks what the home screen puts up, stopping at the first check that answers true, so a ready
// subscription reward keeps the offer from even being looked up. The subscription and offer checks
// only start a wait and answer at once; the reward or popup comes later, after the catalogue and
// the screen root have been asked again. Each wait holds the screen by Ref and gives up if it is
// gone.
bool HomeScreen::GetSomeThingShow() {
  const std::function<bool()>& guide = GameHooks::Current().checkNavigationGuide;
  return (guide && guide()) || CheckSubscriptionReward() || CheckOffer() || BaseScreen::GetSomeThingShow();
}

bool HomeScreen::CheckOffer() {
  const ShopDatabase* shop = Kernel::GetDatabase<ShopDatabase>();
  const Offer* offer = shop ? shop->GetAnOfferReadyToShowWhenHomeScreen() : nullptr;
  if (!offer || !offer->RandomShowRate()) return false;
  // Key and delay are copied because the steps below run in later frames; ActiveAndShow looks the
  // offer up again by key.
  const int key = offer->key;
  const float delay = offer->delayToShow;
  engine::Ref<HomeScreen> self(this);
  // Each stage puts its successor into _offerWait, which drops what it held, so a new CheckOffer
  // replaces an older wait. With a delay of 2 s and a popup closed at 2.7 s, the ticks at 2.5 and
  // 3.0 s lead to a show at 3.0 s.
  _offerWait.Set(TovanExtensions::ExecuteInNextFrame([self, key, delay] {
    if (!self) return;
    self->_offerWait.Set(SubjectController::AddToGameDisposable(TovanExtensions::Timer(delay, [self, key] {
      tovan::ScreenRoot* root = BaseFrameworkView::ScreenRoot();
      if (!self || !root) return;
      if (!root->AnyPopupOrDialogShow()) return self->ActiveAndShow(key);
      // Something is on display: the offer waits for the first half-second tick with nothing over the screen.
      self->_offerWait.Set(SubjectController::AddToGameDisposable(rx::Interval(0.5f).Subscribe([self, key](long) {
        tovan::ScreenRoot* screens = BaseFrameworkView::ScreenRoot();
        if (self && screens && !screens->AnyPopupOrDialogShow()) self->ActiveAndShow(key);
      })));
    })));
  }));
  return true;
}

void HomeScreen::ActiveAndShow(int offerKey) {
  // Ends the half-second interval first; left running, it would call this method again on later
  // ticks.
  _offerWait.Set(rx::Disposable{});
  ShopDatabase* catalogue = Kernel::GetDatabase<ShopDatabase>();
  const Offer* chosen = catalogue ? catalogue->GetOffer(offerKey) : nullptr;
  tovan::ScreenRoot* root = ScreenRoot();
  PopupManager* popups = root ? root->popupManager.Get() : nullptr;
  auto* popup = popups ? dynamic_cast<OfferPopup*>(popups->Resolve("PopupOffer")) : nullptr;
  if (!chosen || !popup) return;
  chosen->ActiveOffer();
  popup->CheckShow(offerKey);
}

bool HomeScreen::CheckSubscriptionReward() {
  if (subscriptions.empty() || !IsSubscriptionReadyTake(subscriptions.front())) return false;
  int key = subscriptions.front();
  engine::Ref<HomeScreen> self(this);
  TovanExtensions::Timer(
      delayTime,
      [self, key] {
        if (!self) return;
        ShopDatabase* shop = Kernel::GetDatabase<ShopDatabase>();
        const SubscriptionItem* item = shop ? shop->GetSubscription(key) : nullptr;
        tovan::ScreenRoot* root = ScreenRoot();
        if (item && item->autoTakeReward && root && !root->AnyPopupOrDialogShow()) self->TakeReward(key);
      },
      *this);
  // True means a reward is ready, even when autoTakeReward is off and the timer will take nothing.
  return true;
}

void HomeScreen::TakeReward(int key) {
  // Asked again because delayTime has passed since the first check.
  if (!IsSubscriptionReadyTake(key)) return;
  TradeLog earnLog;
  std::optional<std::vector<ClaimedProduct>> claimed = TakeSubscriptionReward(key, earnLog);
  tovan::ScreenRoot* root = ScreenRoot();
  if (!claimed || !root) return;
  // Taking the reward has claimed it: the trade says so, and the display shows it without granting it again.
  auto trade = std::make_shared<Trade>(Product::Free(), std::vector<Product>(claimed->begin(), claimed->end()), earnLog,
                                       std::nullopt, /*claimed=*/true, /*spent=*/true);
  root->ShowReward(ShowRewardInput(trade, rewardTypeFlag, true), nullptr);
}

}  // namespace tovan
