// BaseBaseShopItemView: the buy flow of a shop item view: a press previews, handles the cannot-afford case, buys with
// soft currency or through the store, or hands the item to the game to use; a success, by purchase or by a watched
// video, fills the stock counter, tells the rest of the system, logs the purchase and saves.
#pragma once

#include <functional>
#include <vector>

#include "economy/shop/BaseExchangeView.h"
#include "model/Product.h"
#include "platform/core/EnumTable.h"
#include "platform/engine/Ref.h"
#include "ui/screens/IInStockCheck.h"

namespace engine::ui {
class Button;
}

namespace tovan {

class AdsItemButtonForShopItemView;
class ProductBindingToIndex;
class ToggleScript;
struct ShowRewardInput;

TOVAN_ENUM(ShopItemClickAction, int, Buy = 0, Preview = 1, SetUse = 2)

class BaseBaseShopItemView : public BaseExchangeView, public IInStockCheck {
 public:
  TOVAN_TYPE(BaseBaseShopItemView, BaseExchangeView)

  ShopItemClickAction clickAction = ShopItemClickAction::Buy;
  int soundClick = 0;
  engine::Ref<engine::ui::Button> buyButton;
  /// Optional: earns the item by watching a rewarded video.
  engine::Ref<AdsItemButtonForShopItemView> adsButton;
  /// Told whether the price is in stock.
  std::vector<engine::Ref<ToggleScript>> inStockBindings;
  /// Told the first product the item gives.
  std::vector<engine::Ref<ProductBindingToIndex>> firstProductBindings;
  /// A game condition number asked of the game controller; 0 is none.
  int customCondition = 0;
  std::vector<engine::Ref<ToggleScript>> customConditionBinding;
  /// The stock check also shows or hides the whole view.
  bool inStockActiveThis = true;
  /// Reward requests ask the reward display to close the topmost popup first.
  bool closeCurrentPopupOnRewarded = false;
  /// The item gives its extra products too.
  bool withExtra = false;

  /// Run first on every success.
  void SetWhenSuccessful(std::function<void()> action) { _whenSuccessful = std::move(action); }

  /// A success marks an offer as bought.
  virtual bool FillOffer() const { return false; }
  virtual std::vector<Product> Products() const;
  virtual std::vector<Product> AdsProducts() const;
  virtual void UpdateStock();
  /// The buy button's press.
  virtual void ClickHandler();
  /// A watched video of adsButton paid out.
  void OnAdsRewarded();
  /// The success steps, the same after a purchase and after a watched video.
  virtual void OnSuccess();
  virtual void OnSuccessful();
  virtual void CheckCustomCondition();
  /// Shows or hides the view by stock (with inStockActiveThis) and tells inStockBindings.
  void CheckActiveIfInStock() override;
  /// ShopPrice::IsInStock of the item's price.
  bool IsInStock() const;

  void UpdateView() override;
  void RegisterView() override;
  void SubscribeView() override;

 private:
  /// The price's stock is counted (day, week, lifetime) and used up: a buy is refused.
  bool IsSoldOut() const;
  void Buy();
  /// Hands the request to the reward display; whether it was taken (a refused one grants nothing, so the success
  /// steps must not run).
  bool HandReward(const ShowRewardInput& input);

  std::function<void()> _whenSuccessful;
};

}  // namespace tovan
