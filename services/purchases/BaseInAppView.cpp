// BaseInAppView: the purchase service is looked up at each use, so a view made before it still finds it.
#include "services/purchases/BaseInAppView.h"

#include <string>

#include "kernel/core/Kernel.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RichTextLabel.h"
#include "platform/engine/ui/Text.h"
#include "services/purchases/BasePurchaser.h"

namespace tovan {

// Connects a buy button and up to two price labels to the purchase service: a click passes the key
// to Buy, whose success callback runs Claim, and UpdateView refreshes the labels on its own, with
// or without a button.
void BaseInAppView::Start() {
  KernelLoadedView::Start();
  UpdateView();
  if (!buyButton) return;
  engine::Ref<BaseInAppView> self(this);
  buyButton->onClick().AddListener([self] {
    if (!self) return;
    engine::Debug::Log("click buy" + engine::ToString(self->key), self.Get());
    BasePurchaser* purchaser = Kernel::ResolveDirty<BasePurchaser>();
    if (!purchaser) {
      engine::Debug::LogError("tovan : no purchase service to buy with", self.Get());
      return;
    }
    // The callback may run long after the click, so the view is tested again and Claim is skipped
    // if it is gone.
    purchaser->Buy(self->key, [self] {
      if (self) self->Claim();
    });
  });
}

void BaseInAppView::UpdateView() {
  const BasePurchaser* purchaser = Kernel::ResolveDirty<BasePurchaser>();
  const std::string text = purchaser ? purchaser->GetPriceText(key) : std::string();
  if (textPrice) textPrice->SetText(text);
  if (textPrice2) textPrice2->SetText(text);
}

}  // namespace tovan
