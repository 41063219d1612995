// SubscriptionToggle: shows a subscription's state on the shop screen (active, today's reward ready, its stored
// count) and takes today's reward, by its buttons or on its own once the subscription activates.
#pragma once

#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/rx/Disposable.h"
#include "services/rewards/ShowRewardInput.h"

namespace engine::ui {
class Button;
}

namespace tovan {

class IndexBindingScript;
class ToggleScript;

class SubscriptionToggle : public BaseFrameworkView {
 public:
  TOVAN_TYPE(SubscriptionToggle, BaseFrameworkView)

  /// The subscription key of the shop catalogue.
  int key = 0;
  std::vector<engine::Ref<ToggleScript>> bindOnActives;
  std::vector<engine::Ref<ToggleScript>> bindReadyTakes;
  /// Told the subscription's stored count.
  std::vector<engine::Ref<IndexBindingScript>> bindDayActives;
  std::vector<engine::Ref<engine::ui::Button>> btnTakeReward;
  bool autoTakeReward = false;
  RewardTypeFlag rewardTypeFlag = RewardTypeFlag::ClaimInstantInPopup;

  /// Takes today's reward when ready and shows it as already granted.
  void TakeReward();
  void UpdateView();

 protected:
  void OnKernelLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  rx::Disposable _activations;
};

}  // namespace tovan
