// SubjectController: the static event bus. Each subject delivers a value at once, in subscription order, to the
// subscribers present when it is sent; nothing is stored or replayed.
#pragma once

#include "economy/model/Product.h"
#include "kernel/events/GameEvents.h"
#include "platform/rx/Subject.h"

namespace tovan {

class SubjectController {
 public:
  /// A game-action product to perform (booster, continue and the like).
  static rx::Subject<ProductAction>& ProductGameActionEvent();
  /// A system-action product.
  static rx::Subject<ProductAction>& ProductSystemActionEvent();
  /// Game commands.
  static rx::Subject<tovan::GameActionEvent>& GameActionEvent();
  /// Refresh requests for notification badges.
  static rx::Subject<NotifyEnum>& NotifyEvent();
  /// Re-evaluate custom game conditions.
  static rx::Subject<bool>& NotifyCustomGameCondition();
  /// Re-check daily-quest completion.
  static rx::Subject<bool>& CheckDailyQuestCompleteEvent();
  /// Ad-item counters changed.
  static rx::Subject<bool>& OnAdsItemKeyDataUpdated();
  /// A price's stock counter changed.
  static rx::Subject<bool>& ShopPriceStockChangedEvent();
  /// The key of an offer that became active.
  static rx::Subject<int>& OfferActivated();
  /// A subscription key whose reward was taken or which became active.
  static rx::Subject<int>& SubscriptionActivated();
  /// The day record was rebuilt for a new day while the game runs.
  static rx::Subject<bool>& OnDailyDataReset();

  /// Publishes a game command.
  static void OnNext(tovan::GameActionEvent gameActionEvent) { GameActionEvent().OnNext(gameActionEvent); }
  /// Publishes, in this order: ad items updated, custom conditions, daily-quest check, then NotifyEvent All.
  static void FireEventToUpdateAdsAndQuest();
};

}  // namespace tovan
