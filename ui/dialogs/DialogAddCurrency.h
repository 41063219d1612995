// DialogAddCurrency: the currency-gain dialog for gold and diamonds. So far the show of its product;
// the counting, the flying coins and the claim come with the dialogs.
#pragma once

#include <optional>

#include "economy/model/Product.h"
#include "ui/dialogs/BaseDialog.h"

namespace tovan {

class DialogAddCurrency : public BaseDialog {
 public:
  TOVAN_TYPE(DialogAddCurrency, BaseDialog)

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
