// BaseBaseShopItemView: the press, the purchase paths and the success steps.
#include "economy/shop/BaseBaseShopItemView.h"

#include <memory>
#include <stdexcept>

#include "animation/bindable/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"
#include "economy/rewards/ProductBinding.h"
#include "economy/shop/PopupPreviewShopItem.h"
#include "kernel/audio/ShortHand.h"
#include "kernel/core/Kernel.h"
#include "kernel/core/RootView.h"
#include "kernel/core/UIDebugLog.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/shop/ShopItem.h"
#include "kernel/shop/Trade.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "services/purchases/BasePurchaser.h"
#include "services/rewards/ShowRewardInput.h"
#include "ui/buttons/AdsItemButtonForShopItemView.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/IGameFlow.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

// Runs a shop item's purchase from the press to the saved result. ClickHandler previews, refuses,
// hands the item to the game or calls Buy, which either has the reward display carry out the trade
// or waits for the purchaser's callback; a watched video enters at OnAdsRewarded instead. The
// paths that give a reward meet in OnSuccess, which fills the stock, sends the events, logs and
// saves. Callbacks hold a Ref to the view and test it before use.
std::vector<Product> BaseBaseShopItemView::Products() const {
  const tovan::ShopItem* item = GetShopItem();
  if (!item) return {};
  return withExtra ? item->GetProductsWithExtra() : item->GetProducts();
}

std::vector<Product> BaseBaseShopItemView::AdsProducts() const {
  const tovan::ShopItem* item = GetShopItem();
  return item ? item->GetAdsProducts() : std::vector<Product>{};
}

bool BaseBaseShopItemView::IsInStock() const { return GetShopItem() && GetShopItem()->IsInStock(); }

// Needs a shop item: the pointer is not tested here, and ClickHandler returns earlier when there
// is none. Only the three counted stock types can be sold out; for any other type the answer is
// false, whatever IsInStock says.
bool BaseBaseShopItemView::IsSoldOut() const {
  const ShopPrice price = GetShopItem()->Price();
  switch (price.priceKey.stockType) {
    case StockType::Daily:
    case StockType::LifeTime:
    case StockType::Weekly:
      return !price.IsInStock();
    default:
      return false;
  }
}

void BaseBaseShopItemView::RegisterView() {
  if (!buyButton) {
    // Logged without returning, so the ad button below is still wired and the item can be earned
    // by video.
    engine::Debug::LogError("buy button null", this);
  } else {
    engine::Ref<BaseBaseShopItemView> self(this);
    buyButton->onClick().AddListener([self] {
      if (self) self->ClickHandler();
    });
  }
  if (adsButton) {
    engine::Ref<BaseBaseShopItemView> self(this);
    adsButton->SetOnReward([self] {
      if (self) self->OnAdsRewarded();
    });
  }
}

void BaseBaseShopItemView::UpdateView() {
  CheckKernelLoaded();
  const tovan::ShopItem* item = GetShopItem();
  if (!item) return;
  if (adsButton) adsButton->SetLog(item->EarnFromAdsLog());
  TovanExtensions::OnChanged(inStockBindings, IsInStock());
  const std::vector<Product> products = Products();
  // front() needs at least one element, so an item that gives nothing leaves these bindings as
  // they were.
  if (products.empty()) return;
  for (const auto& binding : firstProductBindings) {
    if (binding) binding->OnChanged(products.front());
  }
}

void BaseBaseShopItemView::UpdateStock() {
  TovanExtensions::OnChanged(inStockBindings, IsInStock());
  // A custom-product price redraws the whole view. UpdateView is virtual, so a subclass's texts
  // follow too.
  if (GetShopItem() && GetShopItem()->OriginalPriceQuantity() == Quantity::CustomProduct) UpdateView();
}

void BaseBaseShopItemView::ClickHandler() {
  ShortHand::LightFeedBack();
  ShortHand::PlaySound(soundClick);
  const tovan::ShopItem* item = GetShopItem();
  if (!item) return;
  // Comes before the stock and price checks, so a sold-out or unaffordable item can still be
  // previewed.
  if (clickAction == ShopItemClickAction::Preview) {
    tovan::ScreenRoot* screens = ScreenRoot();
    PopupManager* popups = screens ? screens->popupManager.Get() : nullptr;
    if (PopupPreviewShopItem* preview = popups ? popups->Resolve<PopupPreviewShopItem>() : nullptr) {
      preview->CheckShow(key);
    }
    return;
  }
  if (IsSoldOut()) {
    // A hidden or stale view must not sell past the limit.
    engine::Debug::Log(engine::Format("tovan : shop item {0} is out of stock", key), this);
    return;
  }
  if (!PlayerData().IsAffordable(item->Price())) {
    NotAffordableHandler();
    return;
  }
  switch (clickAction) {
    case ShopItemClickAction::Buy:
      Buy();
      return;
    case ShopItemClickAction::SetUse:
      if (IGameFlow* game = IGameFlow::Current()) game->StartUseShopItem(*item);
      return;
    case ShopItemClickAction::Preview:
      return;
  }
  // Reached only by a value outside the enum, since each named case returns.
  throw std::out_of_range("ShopItemClickAction " + std::to_string(static_cast<int>(clickAction)));
}

// Needs a shop item, which ClickHandler has already checked. The price's quantity picks the path:
// IapBuying goes to the purchaser, and anything else is traded at once by the reward display, with
// the success steps run only if it took the request.
void BaseBaseShopItemView::Buy() {
  const tovan::ShopItem& item = *GetShopItem();
  const ShopPrice price = item.Price();
  auto trade =
      std::make_shared<Trade>(static_cast<const Product&>(price), Products(), item.EarnFromLog(), item.SpendOnLog());
  trade->SetBoosterLog(item.BoosterName());
  ShowRewardInput input(trade, rewardTypeFlag, false);
  input.closeCurrentPopup = closeCurrentPopupOnRewarded;
  if (price.quantity != Quantity::IapBuying) {
    if (HandReward(input)) OnSuccess();
    return;
  }
  BasePurchaser* purchaser = Kernel::ResolveDirty<BasePurchaser>();
  if (!purchaser) {
    engine::Debug::LogError("tovan : no purchase service to buy from", this);
    return;
  }
  UIDebugLog::Log(purchaser->GetPriceText(price.priceKey.key), LogType::Service);
  engine::Ref<BaseBaseShopItemView> self(this);
  // The purchaser grants the store's purchase itself: the view shows it as a trade already paid and claimed, and its
  // success steps follow the paid purchase whether or not the display takes it.
  auto presented = std::make_shared<Trade>(static_cast<const Product&>(price), Products(), item.EarnFromLog(),
                                           item.SpendOnLog(), true, true);
  ShowRewardInput shown(presented, rewardTypeFlag, false);
  shown.closeCurrentPopup = closeCurrentPopupOnRewarded;
  // The request is captured by value and shares ownership of the trade, so both outlive this call
  // if the answer comes later. If the view is gone by then, neither the display nor the success
  // steps run.
  purchaser->Buy(price.priceKey.key, [self, shown] {
    if (!self) return;
    self->HandReward(shown);
    self->OnSuccess();
  });
}

// Neither stock nor affordability is tested here, and the trade's price is Product::Free(), not
// the item's own price. The success steps still fill the stock of the item's price, as a purchase
// does.
void BaseBaseShopItemView::OnAdsRewarded() {
  const tovan::ShopItem* item = GetShopItem();
  if (!item) return;
  auto trade = std::make_shared<Trade>(Product::Free(), AdsProducts(), std::optional<TradeLog>(item->EarnFromAdsLog()));
  trade->SetBoosterLog(item->BoosterName());
  ShowRewardInput input(trade, rewardTypeFlag, true);
  input.closeCurrentPopup = closeCurrentPopupOnRewarded;
  if (HandReward(input)) OnSuccess();
}

bool BaseBaseShopItemView::HandReward(const ShowRewardInput& input) {
  if (tovan::ScreenRoot* screens = ScreenRoot()) return screens->ShowReward(input, {});
  // A missing screen root counts as a refusal, so the soft-currency and video paths skip
  // OnSuccess.
  engine::Debug::LogError("tovan : no screen root to show the reward", this);
  return false;
}

// The order matters. The caller's action and OnSuccessful run before the stock is filled, so they
// still see the count from before this purchase. UpdateStock follows the fill, so the view shows
// the new count, and Save comes last to take in the player data changed above.
void BaseBaseShopItemView::OnSuccess() {
  const tovan::ShopItem* item = GetShopItem();
  if (!item) return;
  if (_whenSuccessful) _whenSuccessful();
  OnSuccessful();
  const ShopPrice price = item->Price();
  PlayerData().FillShopPriceStock(price);
  if (IGameFlow* game = IGameFlow::Current()) game->OnShopStockFilled(price);
  if (price.quantity == Quantity::IapBuying) SubjectController::InAppPurchasedEvent().OnNext(price.priceKey.key);
  SubjectController::OnShopItemBought().OnNext(item->Key());
  if (RootView* root = RootView::rootView()) {
    // Copies the Product part out of the price, giving the one-element span a real Product to
    // point at for the length of the call.
    const Product paid = price;
    root->LogShopItem(item->Key(), std::span<const Product>(&paid, 1));
  }
  UpdateStock();
  PlayerData().Save();
}

// For an ignoreSave item, IgnoreSaveUntilTurnOn is called here, ahead of the Save that ends
// OnSuccess. FillOffer is false in this class, so the offer steps run only for a subclass that
// overrides it; the offer is recorded and saved before subscribers hear of it.
void BaseBaseShopItemView::OnSuccessful() {
  const tovan::ShopItem* item = GetShopItem();
  if (item && item->ignoreSave) ReactivePlayerData::IgnoreSaveUntilTurnOn();
  if (!FillOffer()) return;
  DailyData().offerBought.Set(key, true);
  DailyData().Save();
  SubjectController::OfferActivated().OnNext(key);
}

void BaseBaseShopItemView::CheckCustomCondition() {
  IGameFlow* game = IGameFlow::Current();
  // With no current game the condition counts as false.
  TovanExtensions::OnChanged(customConditionBinding, game && game->GetCustomCondition(customCondition));
}

// Stock is judged only once the item is set and the kernel is ready. A call that has to look the
// item up ends after the lookup.
void BaseBaseShopItemView::CheckActiveIfInStock() {
  CheckRegister();
  if (!GetShopItem()) {
    LookUp();
    if (!GetShopItem()) engine::Debug::LogError("shop item not found err", this);
    return;
  }
  if (!Kernel::IsReady()) {
    engine::Debug::Log("Kernel is not ready", this);
    return;
  }
  const bool inStock = IsInStock();
  if (inStockActiveThis) gameObject()->SetActive(inStock);
  TovanExtensions::OnChanged(inStockBindings, inStock);
}

void BaseBaseShopItemView::SubscribeView() {
  BaseExchangeView::SubscribeView();
  const tovan::ShopItem* item = GetShopItem();
  if (!item) return;
  engine::Ref<BaseBaseShopItemView> self(this);
  itemSubscriptions.Add(SubjectController::InAppPurchasedEvent().Subscribe([self](int value) {
    if (self && value == self->key) self->UpdateStock();
  }));
  if (customCondition != 0) {
    // Evaluated once right away, so the binding has a value before the first notification arrives.
    CheckCustomCondition();
    itemSubscriptions.Add(SubjectController::NotifyCustomGameCondition().Subscribe([self](bool) {
      if (self) self->CheckCustomCondition();
    }));
  }
  if (item->OriginalPriceQuantity() == Quantity::CustomProduct) {
    itemSubscriptions.Add(SubjectController::NotifyCustomProductPrice().Subscribe([self](bool) {
      if (self) self->UpdateView();
    }));
  }
}

}  // namespace tovan
