// ClaimProductView: the claim.
#include "economy/rewards/ClaimProductView.h"

#include "kernel/data/ReactivePlayerData.h"
#include "platform/engine/ui/Button.h"

namespace tovan {

// Claims the whole product list into the player record through one method, reached by the optional
// button and by the developer hook; nothing here limits repeats, so each press claims again.
void ClaimProductView::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  if (!claimButton) return;
  engine::Ref<ClaimProductView> self(this);
  claimButton->onClick().AddListener([self] {
    if (self) self->ClaimAll();
  });
}

void ClaimProductView::LogCustom() {
  BaseFrameworkView::LogCustom();
  ClaimAll();
}

void ClaimProductView::ClaimAll() { PlayerData().Claim(products); }

}  // namespace tovan
