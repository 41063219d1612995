// PopupShowRewards: the several-product reward popup: one reward view per product, all claimed at once on a press
// (or instantly), the claim button locked once pressed.
#pragma once

#include <functional>
#include <vector>

#include "economy/rewards/PopupShowRewardBase.h"

namespace tovan {

class BaseRxAnimator;
class RewardView;

class PopupShowRewards : public PopupShowRewardBase {
 public:
  TOVAN_TYPE(PopupShowRewards, PopupShowRewardBase)

  /// Unscaled seconds from the start of a claim to the grant.
  float delayToClaim = 1.0f;
  /// Unscaled seconds added to delayToClaim for the close.
  float delayToClose = 1.0f;
  /// One per product, in order; products past the last view are claimed but not shown.
  std::vector<engine::Ref<RewardView>> rewardViews;
  /// Played at the claim; the close waits for all of them.
  std::vector<engine::Ref<BaseRxAnimator>> animatorBeforeClaim;

  /// Shows each product in its view and unlocks the claim button; claims at once with ClaimInstantInPopup.
  void SetData(const ShowRewardInput& input, std::function<void()> actionAfterClaim) override;
  /// Locks the claim button and claims every product of the trade; once per request.
  void Claim(bool byAds) override;
};

}  // namespace tovan
