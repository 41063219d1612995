// DialogAddCurrency: the currency-gain dialog for gold and diamonds. So far the show of its product;
// the counting, the flying coins and the claim come with the dialogs.
#pragma once

#include "ui/dialogs/BaseProductDialog.h"

namespace tovan {

class DialogAddCurrency : public BaseProductDialog {
 public:
  TOVAN_TYPE(DialogAddCurrency, BaseProductDialog)
};

}  // namespace tovan
