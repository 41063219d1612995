// CustomClaimScript: a reward presentation of its own: it plays its animators and claims the reward after a delay,
// for gifts and ad items whose reward type asks for it.
#pragma once

#include <functional>
#include <vector>

#include "binding/scripts/IndexBindingScript.h"
#include "binding/sources/RandomIndexInvoker.h"
#include "economy/rewards/ShowRewardInput.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"

namespace tovan {

class BaseRxAnimator;

class CustomClaimScript : public BaseFrameworkView {
 public:
  TOVAN_TYPE(CustomClaimScript, BaseFrameworkView)

  float delayToClaim = 1.0f;
  std::vector<engine::Ref<BaseRxAnimator>> animsIn;
  std::vector<engine::Ref<BaseRxAnimator>> animsOut;
  /// Receive the amount of the reward claimed.
  IndexBindingList bindingFinalRewardAmount;
  std::vector<ToggleAction> toggleOnStart;

  /// Spends the trade, plays the animators, and `delayToClaim` seconds later claims the trade's first product (only
  /// that one), saves and runs `actionAfterClaim`; the input's records are posted at once.
  void Handler(const ShowRewardInput& input, std::function<void()> actionAfterClaim);
};

}  // namespace tovan
