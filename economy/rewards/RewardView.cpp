// RewardView: showing one product.
#include "economy/rewards/RewardView.h"

#include <string>

#include "animation/bindable/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"
#include "economy/rewards/DialogQuantityPreview.h"
#include "economy/rewards/ProductBinding.h"
#include "kernel/core/Kernel.h"
#include "model/GraphicAssetDatabase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/dialogs/DialogController.h"
#include "ui/screens/ScreenRoot.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

// Pushes one product to a view's mirrors, then to its own bindings, claimed toggles, picture and
// amount text. SetData is the entry point, and the product it stores is the one a later press of
// the preview button shows. The index and ready state of the extended view go straight to their
// own bindings and leave the stored product alone.
void RewardView::SetData(const tovan::Product& product, bool isClaimed) {
  // Mirrors that list each other would call round for ever: a nested call is dropped.
  if (_settingData) return;
  _settingData = true;
  for (const auto& other : others) {
    if (other) other->SetData(product, isClaimed);
  }
  // Lowered before this view's own widgets are updated, so the flag covers only the pass over the
  // mirrors. With A and B listing each other, A calls B, B calls A back, and that inner call
  // returns at once.
  _settingData = false;
  for (const auto& binding : productBindings) {
    if (binding) binding->OnChanged(product);
  }
  _product = product;
  SetClaimed(isClaimed);
  SetImage(product.quantity, product.index);
  if (txtAmount) txtAmount->SetText(addText + std::to_string(product.amount));
  TovanExtensions::OnChanged(amountBindings, product.amount);
}

void RewardView::Register() {
  PoolItem::Register();
  if (!previewButton) return;
  engine::Ref<RewardView> self(this);
  previewButton->onClick().AddListener([self] {
    if (self) self->ShowPreview();
  });
}

void RewardView::ShowPreview() {
  tovan::ScreenRoot* screens = ScreenRoot();
  DialogController* dialogs = screens ? screens->dialogController.Get() : nullptr;
  if (dialogs && dialogs->HasKey<DialogQuantityPreview>()) {
    // Uses the stored product, not the virtual Product(), so before the first SetData this is a
    // default-constructed one.
    if (DialogQuantityPreview* preview = dialogs->Resolve<DialogQuantityPreview>()) preview->Show(_product);
  }
}

void RewardView::SetImage(Quantity quantity, int index) {
  if (!image) return;
  const GraphicAssetDatabase* graphics = Kernel::GetDatabase<GraphicAssetDatabase>();
  const std::optional<std::string> name = graphics ? graphics->GetRewardImage(quantity, index) : std::nullopt;
  // The host draws a sprite by its name over the image's rectangle.
  if (name) image->SetSprite(std::make_shared<const engine::Sprite>(*name, 0.0f, 0.0f));
}

void RewardViewExtended::SetIndex(int i) {
  _index = i;
  TovanExtensions::OnChanged(indexBinds, i);
}

void RewardViewExtended::SetReady(bool ready) { TovanExtensions::OnChanged(onReady, ready); }

void RewardView::SetClaimed(bool isClaimed) { TovanExtensions::OnChanged(claimed, isClaimed, gameObject()); }

}  // namespace tovan
