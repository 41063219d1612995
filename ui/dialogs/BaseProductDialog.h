// BaseProductDialog: a dialog that shows one product and grants what it shows exactly once: the reward and
// currency-gain dialogs build on it.
#pragma once

#include <memory>
#include <optional>

#include "kernel/shop/Trade.h"
#include "model/Product.h"
#include "ui/dialogs/BaseDialog.h"

namespace tovan {

class BaseProductDialog : public BaseDialog {
 public:
  TOVAN_TYPE(BaseProductDialog, BaseDialog)

  using BaseDialog::Show;
  /// Shows the product and grants it once, as a free trade.
  void Show(const tovan::Product& product);
  /// Shows the trade's first product; its products are granted once, when the dialog's own flow claims them or, at
  /// the latest, when the dialog leaves by any path, so a paid reward is never lost.
  void ShowTrade(std::shared_ptr<Trade> trade);
  const std::optional<tovan::Product>& ShownProduct() const { return _product; }
  /// The shown trade is still to be granted.
  bool HasPendingGrant() const { return _trade != nullptr; }

 protected:
  /// What the dialog does with its product once it shows; nothing in the base.
  virtual void OnShowProduct(const tovan::Product& /*product*/) {}
  /// Grants the shown trade, once, and saves the records; nothing when already granted.
  void Grant();
  /// Leaving grants what is still pending.
  void OnDisable() override;

 private:
  std::optional<tovan::Product> _product;
  std::shared_ptr<Trade> _trade;
};

}  // namespace tovan
