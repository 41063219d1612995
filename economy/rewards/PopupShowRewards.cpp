// PopupShowRewards: the views and the claim.
#include "economy/rewards/PopupShowRewards.h"

#include "economy/rewards/RewardView.h"
#include "platform/engine/GameObject.h"

namespace tovan {

// Shows the trade's products one per view and claims them together through the base class. The
// base SetData runs first because it clears the claim-started flag that an instant claim depends
// on.
void PopupShowRewards::SetData(const ShowRewardInput& input, std::function<void()> actionAfterClaim) {
  PopupShowRewardBase::SetData(input, std::move(actionAfterClaim));
  for (const auto& view : rewardViews) {
    if (view) view->gameObject()->SetActive(false);
  }
  const std::vector<Product> products = input.trade ? input.trade->Products() : std::vector<Product>{};
  for (std::size_t i = 0; i < products.size() && i < rewardViews.size(); ++i) {
    if (!rewardViews[i]) continue;
    rewardViews[i]->gameObject()->SetActive(true);
    rewardViews[i]->SetData(products[i], false);
  }
  // Unlocked before the instant claim, since Claim locks the button again; the other order would
  // leave it pressable after the claim had started.
  if (claimButton) claimButton->SetInteractable(true);
  if (input.Has(RewardTypeFlag::ClaimInstantInPopup)) Claim(false);
}

void PopupShowRewards::Claim(bool byAds) {
  // Checked before the lock, so a refused claim leaves the button as it was.
  if (!BeginClaim()) return;
  if (claimButton) claimButton->SetInteractable(false);
  RunClaim(byAds, delayToClaim, delayToClose, animatorBeforeClaim);
}

}  // namespace tovan
