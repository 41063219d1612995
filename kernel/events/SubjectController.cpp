// SubjectController: the subjects of the run, made anew when the statics are reset.
#include "kernel/events/SubjectController.h"

#include <memory>

#include "platform/engine/Statics.h"

namespace tovan {
namespace {

// Holds a set of event subjects in one lazily created object and hands out references to them.
// Each accessor goes through TheBus, so publishers and subscribers that call the same accessor
// meet on the same subject. Resetting the statics destroys the whole object, and the next accessor
// call builds a fresh one with no subscribers.
struct Bus {
  rx::Subject<ProductAction> productGameAction;
  rx::Subject<ProductAction> productSystemAction;
  rx::Subject<tovan::GameActionEvent> gameAction;
  rx::Subject<NotifyEnum> notify;
  rx::Subject<bool> notifyCustomGameCondition;
  rx::Subject<bool> checkDailyQuestComplete;
  rx::Subject<bool> adsItemKeyDataUpdated;
  rx::Subject<bool> shopPriceStockChanged;
  rx::Subject<int> offerActivated;
  rx::Subject<int> subscriptionActivated;
  rx::Subject<bool> dailyDataReset;
};

Bus& TheBus() {
  static std::unique_ptr<Bus> bus;
  // Registered once, on the first call. A reference obtained from an accessor before a reset
  // dangles afterwards, so call the accessor again instead of keeping its result across resets.
  static engine::StaticReset reset([] { bus.reset(); });
  if (!bus) bus = std::make_unique<Bus>();
  return *bus;
}

}  // namespace

rx::Subject<ProductAction>& SubjectController::ProductGameActionEvent() { return TheBus().productGameAction; }
rx::Subject<ProductAction>& SubjectController::ProductSystemActionEvent() { return TheBus().productSystemAction; }
rx::Subject<tovan::GameActionEvent>& SubjectController::GameActionEvent() { return TheBus().gameAction; }
rx::Subject<NotifyEnum>& SubjectController::NotifyEvent() { return TheBus().notify; }
rx::Subject<bool>& SubjectController::NotifyCustomGameCondition() { return TheBus().notifyCustomGameCondition; }
rx::Subject<bool>& SubjectController::CheckDailyQuestCompleteEvent() { return TheBus().checkDailyQuestComplete; }
rx::Subject<bool>& SubjectController::OnAdsItemKeyDataUpdated() { return TheBus().adsItemKeyDataUpdated; }
rx::Subject<bool>& SubjectController::ShopPriceStockChangedEvent() { return TheBus().shopPriceStockChanged; }
rx::Subject<int>& SubjectController::OfferActivated() { return TheBus().offerActivated; }
rx::Subject<int>& SubjectController::SubscriptionActivated() { return TheBus().subscriptionActivated; }
rx::Subject<bool>& SubjectController::OnDailyDataReset() { return TheBus().dailyDataReset; }

// Delivery is synchronous, so subscribers to the ad-item signal have finished before conditions
// are re-evaluated, and badges re-check last, after the quest check has run.
void SubjectController::FireEventToUpdateAdsAndQuest() {
  OnAdsItemKeyDataUpdated().OnNext(true);
  NotifyCustomGameCondition().OnNext(true);
  CheckDailyQuestCompleteEvent().OnNext(true);
  NotifyEvent().OnNext(NotifyEnum::All);
}

}  // namespace tovan
