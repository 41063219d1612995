// CustomClaimScript: the claim after the animators.
#include "economy/quests/CustomClaimScript.h"

#include <optional>

#include "animation/base/BaseRxAnimator.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/core/Log.h"

namespace tovan {

void CustomClaimScript::Handler(const ShowRewardInput& input, std::function<void()> actionAfterClaim) {
  const std::optional<Product> claimed = input.trade ? input.trade->Product() : std::nullopt;
  if (!claimed) {
    engine::Debug::LogError("tovan : CustomClaimScript: a trade without a product to claim", this);
    return;
  }
  TovanExtensions::OnChanged(bindingFinalRewardAmount, claimed->amount);
  input.trade->Spend();
  for (const engine::Ref<BaseRxAnimator>& anim : animsIn) {
    if (anim) anim->Animator_In();
  }
  for (const engine::Ref<BaseRxAnimator>& anim : animsOut) {
    if (!anim) continue;
    if (anim->Busy()) anim->StopAnim();
    anim->Animator_Out();
  }
  for (const ToggleAction& toggle : toggleOnStart) toggle.Invoke();
  const Product product = *claimed;
  TovanExtensions::Timer(
      delayToClaim,
      [product, actionAfterClaim] {
        PlayerData().Claim(product, true, false);
        PlayerData().Save();
        DailyData().Save();
        if (actionAfterClaim) actionAfterClaim();
      },
      *this);
  for (const auto& record : input.byAds ? input.logWhenAdsClaim : input.logWhenClaim) {
    if (record) record->Post(false);
  }
}

}  // namespace tovan
