// RewardPopup: a popup that shows and claims a reward request; the screen root's reward display hands it each
// request it opens it for.
#pragma once

#include <functional>

#include "services/rewards/ShowRewardInput.h"
#include "ui/popups/BasePopup.h"

namespace tovan {

class RewardPopup : public BasePopup {
 public:
  TOVAN_TYPE(RewardPopup, BasePopup)

  /// Takes the request to show and the caller's after-claim action (may be empty).
  virtual void SetData(const ShowRewardInput& input, std::function<void()> actionAfterClaim) = 0;
};

}  // namespace tovan
