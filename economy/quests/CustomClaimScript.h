// CustomClaimScript: claims a reward in place, in the view that earned it, instead of in a reward popup: it shows the
// amount, plays its animators and grants the trade's first product a moment later.
#pragma once

#include <functional>
#include <vector>

#include "binding/sources/RandomIndexInvoker.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "services/rewards/ShowRewardInput.h"

namespace tovan {

class BaseRxAnimator;
class IndexBindingScript;

class CustomClaimScript : public BaseFrameworkView {
 public:
  TOVAN_TYPE(CustomClaimScript, BaseFrameworkView)

  /// Seconds of game time from the start of the claim to the grant.
  float delayToClaim = 1.0f;
  std::vector<engine::Ref<BaseRxAnimator>> animsIn;
  std::vector<engine::Ref<BaseRxAnimator>> animsOut;
  /// Told the amount of the trade's first product.
  std::vector<engine::Ref<IndexBindingScript>> bindingFinalRewardAmount;
  /// Set when the claim starts.
  std::vector<ToggleAction> toggleOnStart;

  /// Spends the trade, plays the claim, and after delayToClaim grants its first product (only that one), saves the
  /// records and runs `actionAfterClaim`; the input's claim records are posted at once.
  void Handler(const ShowRewardInput& input, std::function<void()> actionAfterClaim);
};

}  // namespace tovan
