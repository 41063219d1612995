// CustomClaimScript: the claim in place.
#include "economy/quests/CustomClaimScript.h"

#include <memory>
#include <utility>

#include "animation/base/BaseRxAnimator.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/data/ProgressSaves.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/TovanDataHelper.h"
#include "platform/core/Log.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

void CustomClaimScript::Handler(const ShowRewardInput& input, std::function<void()> actionAfterClaim) {
  std::optional<Product> reward = input.trade ? input.trade->Product() : std::nullopt;
  if (!reward) {
    engine::Debug::LogError("tovan : CustomClaimScript has no product to claim", this);
    return;
  }
  TovanExtensions::OnChanged(bindingFinalRewardAmount, reward->amount);
  input.trade->Spend();
  for (const auto& animator : animsIn) {
    if (animator) animator->Animator_In();
  }
  for (const auto& animator : animsOut) {
    if (!animator) continue;
    if (animator->Busy()) animator->StopAnim();
    animator->Animator_Out();
  }
  for (const ToggleAction& toggle : toggleOnStart) toggle.Invoke();
  std::shared_ptr<Trade> trade = input.trade;
  const Product claim = *reward;
  // Written ahead in the request's step, with whatever the request marked (a gift taken today); the claim below
  // ends the hold.
  const std::optional<std::uint64_t> ahead =
      TovanDataHelper::JsonPreSavePlayerDataSpendClaim(std::span<const Product>(), std::span<const Product>(&claim, 1));
  TovanExtensions::Timer(
      delayToClaim,
      [trade, claim, ahead, action = std::move(actionAfterClaim)] {
        // The trade is marked claimed so that nothing else grants it a second time.
        trade->OverrideProduct({claim});
        if (trade->Claim()) {
          BaseFrameworkView::PlayerData().Save();
          BaseFrameworkView::DailyData().Save();
        }
        if (ahead) {
          ProgressSaves::Settle(*ahead);
          BaseFrameworkView::PlayerData().CheckAndTurnOnSave();
        }
        if (action) action();
      },
      *this);
  for (const auto& record : input.byAds ? input.logWhenAdsClaim : input.logWhenClaim) {
    if (record) record->Post(false);
  }
}

}  // namespace tovan
