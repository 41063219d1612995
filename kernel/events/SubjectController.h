// SubjectController: the static event bus. Each subject delivers a value at once, on the publishing call, in
// subscription order, to the subscribers present when it is sent; nothing is stored or replayed. Two groups collect
// subscriptions that must end with the current screen or game.
#pragma once

#include "common/grid/PointParameter.h"
#include "kernel/events/EventPayloads.h"
#include "kernel/events/GameEvents.h"
#include "model/Product.h"
#include "platform/engine/Ref.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Subject.h"

namespace tovan {

class BaseDialog;
class BasePopup;
class BaseScreen;

class SubjectController {
 public:
  SubjectController() = delete;

  /// Game main events; the game controller publishes StartGame when a game starts.
  static rx::Subject<GameMainEvent>& OnGameMainEvent();
  /// A game-action product to perform (booster, continue and the like).
  static rx::Subject<ProductAction>& ProductGameActionEvent();
  /// A system-action product.
  static rx::Subject<ProductAction>& ProductSystemActionEvent();
  /// Game commands; the game controller performs them.
  static rx::Subject<tovan::GameActionEvent>& GameActionEvent();
  /// Refresh requests for notification badges.
  static rx::Subject<NotifyEnum>& NotifyEvent();
  /// The after-in callback of reactive animators.
  static rx::Subject<PointParameter>& OnPointParameterCallBack();
  /// Re-evaluate custom game conditions.
  static rx::Subject<bool>& NotifyCustomGameCondition();
  /// Re-evaluate custom product prices.
  static rx::Subject<bool>& NotifyCustomProductPrice();
  /// Re-check daily-quest completion.
  static rx::Subject<bool>& CheckDailyQuestCompleteEvent();
  static rx::Subject<tovan::WaveEvent>& OnWaveEvent();
  /// Ad-item counters changed.
  static rx::Subject<bool>& OnAdsItemKeyDataUpdated();
  /// A price's stock counter changed.
  static rx::Subject<bool>& ShopPriceStockChangedEvent();
  static rx::Subject<bool>& FireBaseRemoteReadyEvent();
  static rx::Subject<bool>& CheckWin();
  /// An int-property exchange button completed an exchange.
  static rx::Subject<bool>& OnExchanged();
  /// An ad item's key after its reward was taken.
  static rx::Subject<int>& OnAdsRewarded();
  /// The key of a shop item bought.
  static rx::Subject<int>& OnShopItemBought();
  /// The price key of a completed store purchase.
  static rx::Subject<int>& InAppPurchasedEvent();
  static rx::Subject<int>& StartLevel();
  /// A custom signal (0: the add-currency dialog was shown).
  static rx::Subject<int>& CustomEvent();
  /// The key of an offer that became active.
  static rx::Subject<int>& OfferActivated();
  /// A subscription key whose reward was taken or which became active.
  static rx::Subject<int>& SubscriptionActivated();
  /// A global error code (a GlobalError value).
  static rx::Subject<int>& GlobalError();
  static rx::Subject<int>& UniversalEvent();
  /// A keyed on/off signal.
  static rx::Subject<IndexToggle>& ToggleEvent();
  /// A message for a short on-screen pop message.
  static rx::Subject<BroadcastMessage>& MessageBroadcastingEvent();
  /// Keyed text updates.
  static rx::Subject<TextUpdateData>& TextUpdater();
  /// A custom data area changed.
  static rx::Subject<CustomUpdateEvent>& CustomUpdatedEvent();
  /// A dialog closed.
  static rx::Subject<engine::Ref<BaseDialog>>& OnDialogClosed();
  /// Keyed show/hide links; dialogs publish on show and close.
  static rx::Subject<IndexToggle>& ToggleLink();
  /// Refresh the analytics user properties.
  static rx::Subject<bool>& UpdateUserProperty();
  /// An in-game toast.
  static rx::Subject<tovan::InGameNotification>& InGameNotification();
  /// The daily record was rebuilt for a new day.
  static rx::Subject<bool>& OnDailyDataReset();
  /// Whether any popup is showing, after every popup change.
  static rx::Subject<bool>& PopupChanged();
  static rx::Subject<engine::Ref<BasePopup>>& OnPopupShowed();
  static rx::Subject<engine::Ref<BasePopup>>& OnPopupClosed();
  /// The screen switched to.
  static rx::Subject<engine::Ref<BaseScreen>>& ScreenShowed();
  /// The screen switched away from.
  static rx::Subject<engine::Ref<BaseScreen>>& ScreenClosed();

  /// Publishes a game command.
  static void OnNext(tovan::GameActionEvent gameActionEvent);
  /// Publishes, in this order: ad items updated, custom game conditions, daily-quest check, then NotifyEvent All.
  static void FireEventToUpdateAdsAndQuest();

  /// Keeps `disposable` in the screen-scoped group (which nothing in the game clears) and returns it.
  static rx::Disposable AddToScreenChangeDisposable(rx::Disposable disposable);
  /// Disposes every member of the screen-scoped group; the group stays usable.
  static void ClearScreenChangeDisposables();
  /// Keeps `disposable` in the game-scoped group, cleared at the end of every game, and returns it.
  static rx::Disposable AddToGameDisposable(rx::Disposable disposable);
  /// Disposes every member of the game-scoped group; the group stays usable.
  static void ClearGameDisposables();
};

}  // namespace tovan
