// DialogReward: the dialog that shows one reward product with a take button.
// So far the show of its product; the take button's claim comes with the dialogs.
#pragma once

#include "ui/dialogs/BaseProductDialog.h"

namespace tovan {

class DialogReward : public BaseProductDialog {
 public:
  TOVAN_TYPE(DialogReward, BaseProductDialog)
};

}  // namespace tovan
