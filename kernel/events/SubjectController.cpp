// SubjectController: the subjects and groups, made on first use and reset with the process statics.
#include "kernel/events/SubjectController.h"

#include "platform/engine/Statics.h"

namespace tovan {
namespace {

struct Bus {
  rx::Subject<GameMainEvent> onGameMainEvent;
  rx::Subject<ProductAction> productGameActionEvent;
  rx::Subject<ProductAction> productSystemActionEvent;
  rx::Subject<tovan::GameActionEvent> gameActionEvent;
  rx::Subject<NotifyEnum> notifyEvent;
  rx::Subject<PointParameter> onPointParameterCallBack;
  rx::Subject<bool> notifyCustomGameCondition;
  rx::Subject<bool> notifyCustomProductPrice;
  rx::Subject<bool> checkDailyQuestCompleteEvent;
  rx::Subject<tovan::WaveEvent> onWaveEvent;
  rx::Subject<bool> onAdsItemKeyDataUpdated;
  rx::Subject<bool> shopPriceStockChangedEvent;
  rx::Subject<bool> fireBaseRemoteReadyEvent;
  rx::Subject<bool> checkWin;
  rx::Subject<bool> onExchanged;
  rx::Subject<int> onAdsRewarded;
  rx::Subject<int> onShopItemBought;
  rx::Subject<int> inAppPurchasedEvent;
  rx::Subject<int> startLevel;
  rx::Subject<int> customEvent;
  rx::Subject<int> offerActivated;
  rx::Subject<int> subscriptionActivated;
  rx::Subject<int> globalError;
  rx::Subject<int> universalEvent;
  rx::Subject<IndexToggle> toggleEvent;
  rx::Subject<BroadcastMessage> messageBroadcastingEvent;
  rx::Subject<TextUpdateData> textUpdater;
  rx::Subject<CustomUpdateEvent> customUpdatedEvent;
  rx::Subject<engine::Ref<BaseDialog>> onDialogClosed;
  rx::Subject<IndexToggle> toggleLink;
  rx::Subject<bool> updateUserProperty;
  rx::Subject<tovan::InGameNotification> inGameNotification;
  rx::Subject<bool> onDailyDataReset;
  rx::Subject<bool> popupChanged;
  rx::Subject<engine::Ref<BasePopup>> onPopupShowed;
  rx::Subject<engine::Ref<BasePopup>> onPopupClosed;
  rx::Subject<engine::Ref<BaseScreen>> screenShowed;
  rx::Subject<engine::Ref<BaseScreen>> screenClosed;

  rx::CompositeDisposable screenDisposables;
  rx::CompositeDisposable gameDisposables;
};

Bus& TheBus() {
  static std::unique_ptr<Bus> bus;
  static engine::StaticReset reset([] { bus.reset(); });
  if (!bus) bus = std::make_unique<Bus>();
  return *bus;
}

}  // namespace

rx::Subject<GameMainEvent>& SubjectController::OnGameMainEvent() { return TheBus().onGameMainEvent; }
rx::Subject<ProductAction>& SubjectController::ProductGameActionEvent() { return TheBus().productGameActionEvent; }
rx::Subject<ProductAction>& SubjectController::ProductSystemActionEvent() { return TheBus().productSystemActionEvent; }
rx::Subject<GameActionEvent>& SubjectController::GameActionEvent() { return TheBus().gameActionEvent; }
rx::Subject<NotifyEnum>& SubjectController::NotifyEvent() { return TheBus().notifyEvent; }
rx::Subject<PointParameter>& SubjectController::OnPointParameterCallBack() { return TheBus().onPointParameterCallBack; }
rx::Subject<bool>& SubjectController::NotifyCustomGameCondition() { return TheBus().notifyCustomGameCondition; }
rx::Subject<bool>& SubjectController::NotifyCustomProductPrice() { return TheBus().notifyCustomProductPrice; }
rx::Subject<bool>& SubjectController::CheckDailyQuestCompleteEvent() { return TheBus().checkDailyQuestCompleteEvent; }
rx::Subject<WaveEvent>& SubjectController::OnWaveEvent() { return TheBus().onWaveEvent; }
rx::Subject<bool>& SubjectController::OnAdsItemKeyDataUpdated() { return TheBus().onAdsItemKeyDataUpdated; }
rx::Subject<bool>& SubjectController::ShopPriceStockChangedEvent() { return TheBus().shopPriceStockChangedEvent; }
rx::Subject<bool>& SubjectController::FireBaseRemoteReadyEvent() { return TheBus().fireBaseRemoteReadyEvent; }
rx::Subject<bool>& SubjectController::CheckWin() { return TheBus().checkWin; }
rx::Subject<bool>& SubjectController::OnExchanged() { return TheBus().onExchanged; }
rx::Subject<int>& SubjectController::OnAdsRewarded() { return TheBus().onAdsRewarded; }
rx::Subject<int>& SubjectController::OnShopItemBought() { return TheBus().onShopItemBought; }
rx::Subject<int>& SubjectController::InAppPurchasedEvent() { return TheBus().inAppPurchasedEvent; }
rx::Subject<int>& SubjectController::StartLevel() { return TheBus().startLevel; }
rx::Subject<int>& SubjectController::CustomEvent() { return TheBus().customEvent; }
rx::Subject<int>& SubjectController::OfferActivated() { return TheBus().offerActivated; }
rx::Subject<int>& SubjectController::SubscriptionActivated() { return TheBus().subscriptionActivated; }
rx::Subject<int>& SubjectController::GlobalError() { return TheBus().globalError; }
rx::Subject<int>& SubjectController::UniversalEvent() { return TheBus().universalEvent; }
rx::Subject<IndexToggle>& SubjectController::ToggleEvent() { return TheBus().toggleEvent; }
rx::Subject<BroadcastMessage>& SubjectController::MessageBroadcastingEvent() {
  return TheBus().messageBroadcastingEvent;
}
rx::Subject<TextUpdateData>& SubjectController::TextUpdater() { return TheBus().textUpdater; }
rx::Subject<CustomUpdateEvent>& SubjectController::CustomUpdatedEvent() { return TheBus().customUpdatedEvent; }
rx::Subject<engine::Ref<BaseDialog>>& SubjectController::OnDialogClosed() { return TheBus().onDialogClosed; }
rx::Subject<IndexToggle>& SubjectController::ToggleLink() { return TheBus().toggleLink; }
rx::Subject<bool>& SubjectController::UpdateUserProperty() { return TheBus().updateUserProperty; }
rx::Subject<InGameNotification>& SubjectController::InGameNotification() { return TheBus().inGameNotification; }
rx::Subject<bool>& SubjectController::OnDailyDataReset() { return TheBus().onDailyDataReset; }
rx::Subject<bool>& SubjectController::PopupChanged() { return TheBus().popupChanged; }
rx::Subject<engine::Ref<BasePopup>>& SubjectController::OnPopupShowed() { return TheBus().onPopupShowed; }
rx::Subject<engine::Ref<BasePopup>>& SubjectController::OnPopupClosed() { return TheBus().onPopupClosed; }
rx::Subject<engine::Ref<BaseScreen>>& SubjectController::ScreenShowed() { return TheBus().screenShowed; }
rx::Subject<engine::Ref<BaseScreen>>& SubjectController::ScreenClosed() { return TheBus().screenClosed; }

void SubjectController::OnNext(tovan::GameActionEvent gameActionEvent) { GameActionEvent().OnNext(gameActionEvent); }

void SubjectController::FireEventToUpdateAdsAndQuest() {
  OnAdsItemKeyDataUpdated().OnNext(true);
  NotifyCustomGameCondition().OnNext(true);
  CheckDailyQuestCompleteEvent().OnNext(true);
  NotifyEvent().OnNext(NotifyEnum::All);
}

rx::Disposable SubjectController::AddToScreenChangeDisposable(rx::Disposable disposable) {
  TheBus().screenDisposables.Add(disposable);
  return disposable;
}

void SubjectController::ClearScreenChangeDisposables() { TheBus().screenDisposables.Clear(); }

rx::Disposable SubjectController::AddToGameDisposable(rx::Disposable disposable) {
  TheBus().gameDisposables.Add(disposable);
  return disposable;
}

void SubjectController::ClearGameDisposables() { TheBus().gameDisposables.Clear(); }

}  // namespace tovan
