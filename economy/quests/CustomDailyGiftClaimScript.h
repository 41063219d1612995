// CustomDailyGiftClaimScript: an extra once-a-day gift bound to a custom property of the day record (above 0 =
// taken today); CustomDailyPropertyEnabler shows its objects while the gift is available.
#pragma once

#include <string>
#include <vector>

#include "animation/bindable/ToggleScript.h"
#include "kernel/data/BaseReactiveData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "services/rewards/ShowRewardInput.h"

namespace engine::ui {
class Button;
}

namespace tovan {

class CustomClaimScript;

/// The day record's custom properties the game's custom daily gifts use.
TOVAN_ENUM(CustomDailyDataProperty, int, DailyHomeGift = 0, CurrentLevelMode1 = 1, MiniModeHeart = 2)

class CustomDailyPropertyEnabler : public BaseFrameworkView {
 public:
  TOVAN_TYPE(CustomDailyPropertyEnabler, BaseFrameworkView)

  /// The day record's custom property number.
  int key = 0;
  /// Show the component's own object exactly while the gift is available.
  bool activeThis = true;
  std::vector<engine::Ref<ToggleScript>> onActives;
  /// Follow later changes of the property.
  bool subscribe = true;

  IntReactiveProperty& Property() const;
  /// Not taken today.
  bool IsAvailable() const { return Property().Value() <= 0; }
  void OnChange();

 protected:
  void OnKernelLoaded() override;
};

class CustomDailyGiftClaimScript : public CustomDailyPropertyEnabler {
 public:
  TOVAN_TYPE(CustomDailyGiftClaimScript, CustomDailyPropertyEnabler)

  engine::Ref<engine::ui::Button> takeButton;
  RewardTypeFlag rewardTypeFlag = RewardTypeFlag::ClaimInstantInPopup;
  /// Presents the gift when the flag is CustomClaimScript.
  engine::Ref<CustomClaimScript> customClaimScript;
  std::string logName = "daily_custom_reward";
  /// The earn log's placement.
  int placement = 0;

  /// Hands the settings' gift of `key` to the reward display and marks it taken today; nothing once taken today
  /// or without a gift of that key.
  void TakeReward();

 protected:
  void OnKernelLoaded() override;
};

}  // namespace tovan
