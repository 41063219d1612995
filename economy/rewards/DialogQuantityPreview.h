// DialogQuantityPreview: the preview of one kind of product: its picture and its description from the graphic asset
// database; the reward view's preview button opens it.
#pragma once

#include "model/Product.h"
#include "platform/engine/Ref.h"
#include "ui/dialogs/BaseDialog.h"

namespace engine::ui {
class Text;
}

namespace tovan {

class RewardView;

class DialogQuantityPreview : public BaseDialog {
 public:
  TOVAN_TYPE(DialogQuantityPreview, BaseDialog)

  engine::Ref<RewardView> rewardView;
  engine::Ref<engine::ui::Text> txtDescription;

  using BaseDialog::Show;
  void Show(const tovan::Product& product) { Show(product.quantity, product.index); }
  /// Shows the picture of (quantity, index) and its description (empty when the database has none).
  void Show(Quantity quantity, int index);
};

}  // namespace tovan
