// GenericPopupEventDependency: the day event's popup content: the whole reward track with one claimable reward view
// per target, the target bars, the countdown to the event's end and its name.
#pragma once

#include <optional>
#include <vector>

#include "economy/quests/CurrentEventDayPlayerData.h"
#include "economy/rewards/RewardView.h"
#include "kernel/pools/PoolCollection.h"
#include "platform/engine/Ref.h"
#include "services/rewards/ShowRewardInput.h"
#include "ui/popups/BasePopup.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class BindingToStringTextChange;
class CountDownView;
class ProgressIntArrayScript;
class ProgressIntTemplateBar;

class GenericPopupEventDependency : public BasePopupDependency {
 public:
  TOVAN_TYPE(GenericPopupEventDependency, BasePopupDependency)

  IndexBindingList bindEvent;
  /// One pooled view per reward; the views placed under the first container are adopted.
  PoolCollection<RewardViewExtended> rewards;
  engine::Ref<CountDownView> countDownView;
  /// One pooled mark per reward.
  engine::Ref<ProgressIntTemplateBar> claimProgressBar;
  engine::Ref<ProgressIntArrayScript> arrayProgressBar;
  IndexBindingList focusScript;
  engine::Ref<RewardView> currentReward;
  engine::Ref<RewardView> lastReward;
  engine::Ref<BindingToStringTextChange> eventName;
  EarningRewardSetting earningSetting;
  int testFill = 1;

  static std::optional<CurrentEventDayPlayerData>& Data();
  /// Runs the loading rule with the current level and builds one reward view per reward of the running event.
  void LoadDataAndRegisterView();
  void UpdateProgress();
  /// Takes reward `i` when its target is met and it is not taken yet.
  void TakeReward(int i);
  void OnShow() override;
  /// Developer action: adds progress, saves the file and shows it.
  void TestFill(int amount);
  /// The reward views rented for the running event, in reward order.
  const std::vector<RewardViewExtended*>& RewardViews() const { return _views; }

 protected:
  void Register() override;

 private:
  std::vector<RewardViewExtended*> _views;
};

}  // namespace tovan
