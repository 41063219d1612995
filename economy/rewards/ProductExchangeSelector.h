// ProductExchangeSelector: a choice among fixed exchanges (a price for a product each) carried out by one button; an
// exchange the player cannot pay sends them to the shop instead.
#pragma once

#include <vector>

#include "kernel/shop/Trade.h"
#include "platform/core/EnumTable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveProperty.h"

namespace engine::ui {
class Button;
}

namespace tovan {

class RewardView;
class ToggleScript;

/// What follows an exchange.
TOVAN_ENUM(SelectorAction, int, CloseAndReopenDialog = 0, ClosePopup = 1)

class ProductExchangeSelectItem : public engine::Behaviour {
 public:
  TOVAN_TYPE(ProductExchangeSelectItem, engine::Behaviour)

  TradeData tradeData;
  /// Told whether this item is the chosen one.
  std::vector<engine::Ref<ToggleScript>> onSelect;
  /// Shows the price.
  engine::Ref<RewardView> rewardView;
  engine::Ref<engine::ui::Button> button;

  /// A new trade of the item's price for its product.
  Trade GetTrade() const { return tradeData.GetTrade(); }
  void OnSelect(bool value);
  engine::ui::Button* Btn() const { return button.Get(); }

 protected:
  void Start() override;
};

class ProductExchangeSelector : public engine::Behaviour {
 public:
  TOVAN_TYPE(ProductExchangeSelector, engine::Behaviour)

  std::vector<engine::Ref<ProductExchangeSelectItem>> items;
  /// The position of the chosen item.
  rx::IntReactiveProperty current;
  /// Carries out the chosen exchange.
  engine::Ref<engine::ui::Button> button;
  SelectorAction action = SelectorAction::CloseAndReopenDialog;

  /// A fresh trade of the chosen item: paid and granted once when affordable, then the popup or the dialogs close;
  /// otherwise the popup closes, or the shop opens with the dialog coming back once it closes. An action outside its
  /// table is a std::out_of_range.
  void Exchange();

 protected:
  void Start() override;

 private:
  rx::CompositeDisposable _subscriptions;
};

}  // namespace tovan
