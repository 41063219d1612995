// PopupReceiveReward: the claim, the views and the timed close.
#include "economy/rewards/PopupReceiveReward.h"

#include "common/extensions/TimingExtensions.h"
#include "economy/rewards/RewardView.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/engine/GameObject.h"

namespace tovan {

// Hides every view, then claims and shows the products in a single pass. The claim comes before
// the check for a view, so three products over two views are all claimed and the third is simply
// not shown. A positive timeClose then starts the timer that closes the popup.
void PopupReceiveReward::SetReward(const std::vector<Product>& products) {
  for (const auto& view : rewards) {
    if (view) view->gameObject()->SetActive(false);
  }
  for (std::size_t i = 0; i < products.size(); ++i) {
    const std::optional<ClaimedProduct> claimed = PlayerData().Claim(products[i]);
    if (i >= rewards.size() || !rewards[i]) continue;
    rewards[i]->gameObject()->SetActive(true);
    // When the claim hands nothing back, the view falls back to the product as it was passed in.
    rewards[i]->SetData(claimed ? static_cast<const Product&>(*claimed) : products[i], false);
  }
  if (timeClose <= 0.0f) return;
  engine::Ref<PopupReceiveReward> self(this);
  TovanExtensions::Timer(
      timeClose,
      [self] {
        if (self) self->Close();
      },
      *this);
}

}  // namespace tovan
