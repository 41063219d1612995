// BaseProductDialog: a dialog that shows one product: the reward and currency-gain dialogs build on it.
#pragma once

#include <optional>

#include "economy/model/Product.h"
#include "ui/dialogs/BaseDialog.h"

namespace tovan {

class BaseProductDialog : public BaseDialog {
 public:
  TOVAN_TYPE(BaseProductDialog, BaseDialog)

  using BaseDialog::Show;
  /// Keeps the product, then shows the dialog.
  virtual void Show(const tovan::Product& product) {
    _product = product;
    Show();
  }
  const std::optional<tovan::Product>& ShownProduct() const { return _product; }

 private:
  std::optional<tovan::Product> _product;
};

}  // namespace tovan
