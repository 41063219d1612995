// DialogReward: the dialog that shows one reward product with its amount; the take button grants it and closes.
#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "ui/dialogs/BaseProductDialog.h"

namespace engine::ui {
class Button;
}

namespace tovan {

class IndexBindingScript;

class DialogReward : public BaseProductDialog {
 public:
  TOVAN_TYPE(DialogReward, BaseProductDialog)

  /// Sound key played by the take button.
  int soundClick = 0;
  /// Told the product's amount.
  std::vector<engine::Ref<IndexBindingScript>> amountBindings;
  engine::Ref<engine::ui::Button> takeButton;

  /// The take button: the sound, the grant, the close.
  void Take();

 protected:
  void Register() override;
  void OnShowProduct(const tovan::Product& product) override;
};

}  // namespace tovan
