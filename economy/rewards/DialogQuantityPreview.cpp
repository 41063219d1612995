// DialogQuantityPreview: the picture and the description.
#include "economy/rewards/DialogQuantityPreview.h"

#include "economy/rewards/RewardView.h"
#include "kernel/core/Kernel.h"
#include "model/GraphicAssetDatabase.h"
#include "platform/engine/ui/Text.h"

namespace tovan {

// Opens the dialog through the base class, then fills whichever of its two optional widgets is
// set. When the database or its entry is absent the text is set to empty, so no description from
// an earlier product stays on screen.
void DialogQuantityPreview::Show(Quantity quantity, int index) {
  BaseDialog::Show();
  if (rewardView) rewardView->SetImage(quantity, index);
  if (!txtDescription) return;
  const GraphicAssetDatabase* graphics = Kernel::GetDatabase<GraphicAssetDatabase>();
  txtDescription->SetText(graphics ? graphics->GetPreviewDescription(quantity, index).value_or("") : std::string());
}

}  // namespace tovan
