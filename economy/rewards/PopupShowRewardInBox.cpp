// PopupShowRewardInBox: the claim and the views.
#include "economy/rewards/PopupShowRewardInBox.h"

#include "common/extensions/TimingExtensions.h"
#include "economy/rewards/RewardView.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/engine/GameObject.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

// Claims the whole list in one call before touching the views, so what can be shown has no effect
// on what is granted. Views are hidden first, so a shorter list leaves none showing from an
// earlier call. The bindings are fed separately, through SetParameter.
void PopupShowRewardInBox::SetRewards(const std::vector<Product>& rewards) {
  PlayerData().Claim(rewards);
  for (const auto& view : rewardViews) {
    if (view) view->gameObject()->SetActive(false);
  }
  for (std::size_t i = 0; i < rewards.size() && i < rewardViews.size(); ++i) {
    // An empty slot drops its reward from display instead of moving it to the next view.
    if (!rewardViews[i]) continue;
    rewardViews[i]->gameObject()->SetActive(true);
    rewardViews[i]->SetData(rewards[i], false);
  }
}

void PopupShowRewardInBox::SetParameter(const std::optional<CustomParameter>& parameter) {
  BasePopup::SetParameter(parameter);
  // Without a parameter the bindings keep their last value.
  if (parameter) TovanExtensions::OnChanged(bindingScripts, parameter->intValue);
}

}  // namespace tovan
