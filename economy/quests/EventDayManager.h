// EventDayManager: the running day event on the home screen: its key and state for the scene's bindings, the target
// track, the countdown to its end, the next reward and its take, and the button that opens the event popup.
#pragma once

#include <optional>

#include "animation/bindable/BindingReactiveProperty.h"
#include "economy/quests/CurrentEventDayPlayerData.h"
#include "kernel/shop/Trade.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/core/DateTime.h"

namespace engine::ui {
class Button;
}

namespace tovan {

class BindingToStringTextChange;
class CountDownView;
class ProgressIntArrayScript;
class RewardView;

class EventDayManager : public BaseFrameworkView {
 public:
  TOVAN_TYPE(EventDayManager, BaseFrameworkView)

  /// The running event's key, -1 without one.
  IntBindingReactiveProperty eventBind{-1};
  /// The running event's ProgressState.
  IntBindingReactiveProperty progressStateBinding;
  engine::Ref<engine::ui::Button> openButton;
  engine::Ref<BindingToStringTextChange> bindEventName;
  engine::Ref<CountDownView> countDownView;
  engine::Ref<ProgressIntArrayScript> arrayProgressBar;
  engine::Ref<RewardView> currentRewardView;
  engine::Ref<engine::ui::Button> takeRewardButton;
  EarningRewardSetting earningSetting;
  int testFill = 1;

  static std::optional<CurrentEventDayPlayerData>& Data();
  /// Runs the loading rule with the current level and shows the event, or none.
  void LoadEvent();
  void UpdateView();
  /// Takes the reward of the target in play when it is ready; nothing else.
  void TakeReward();
  /// Developer action: adds progress, saves the file and shows it.
  void TestFill(int amount);
  int CurrentState() const { return _currentState; }

  /// Hands reward `index` of the running event to the reward display and records the take in its file; nothing when
  /// it was taken or its target is not met.
  static bool TakeEventReward(int index, const EarningRewardSetting& setting);
  /// Adds `amount` to the running event's progress and saves its file; false without a running event.
  static bool AddEventProgress(int amount);
  /// The end of the running event, at midnight.
  static engine::DateTime EndOfEvent(const CurrentEventDayPlayerData& event);

 protected:
  void Register() override;
  void OnEnable() override;
  void OnKernelLoaded() override;
  void OnApplicationFocus(bool focused) override;

 private:
  int _currentState = 0;
};

}  // namespace tovan
