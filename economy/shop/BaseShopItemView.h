// BaseShopItemView: the texts of a shop item view: price, first product amount, description, price icon and the
// stock left as remaining/limit.
#pragma once

#include <string>

#include "economy/shop/BaseBaseShopItemView.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace tovan {

class BaseShopItemView : public BaseBaseShopItemView {
 public:
  TOVAN_TYPE(BaseShopItemView, BaseBaseShopItemView)

  engine::Ref<engine::ui::Text> priceAmountText;
  engine::Ref<engine::ui::Text> productAmountText;
  engine::Ref<engine::ui::Image> currencyIcon;
  /// The stock left, as remaining "/" limit.
  engine::Ref<engine::ui::Text> progressText;
  engine::Ref<engine::ui::Text> txtDescription;

  /// The player can pay the item's price (store, ad, free and game-priced items always can).
  bool IsAffordable() override;
  void UpdateView() override;
  void UpdateStock() override;

  /// (limit - bought) "/" limit.
  static std::string StockText(const ShopPrice& price);

 protected:
  void OnKernelLoaded() override;
  void OnEnable() override;
  /// Run each time the view becomes enabled.
  virtual void OnViewEnabled() {}

 private:
  void WriteStockText();
};

}  // namespace tovan
