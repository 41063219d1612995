// DialogReward: the dialog that shows one reward product with a take button.
// So far the show of its product; the take button's claim comes with the dialogs.
#pragma once

#include <optional>

#include "economy/model/Product.h"
#include "ui/dialogs/BaseDialog.h"

namespace tovan {

class DialogReward : public BaseDialog {
 public:
  TOVAN_TYPE(DialogReward, BaseDialog)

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
