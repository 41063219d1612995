// PopupDailyReward: the daily check-in: a row of day cells, one per check-in reward of the game settings; one reward
// a day, the current cell moving on only after a day on which it was taken, the last reward repeating past the row.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "animation/bindable/ToggleScript.h"
#include "kernel/view/BaseFrameworkView.h"
#include "model/Product.h"
#include "services/rewards/ShowRewardInput.h"
#include "ui/popups/BasePopup.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

namespace tovan {

class RewardView;

class DailyGiftItemView : public BaseFrameworkView {
 public:
  TOVAN_TYPE(DailyGiftItemView, BaseFrameworkView)

  engine::Ref<RewardView> rewardView;
  engine::Ref<IndexBindingScript> title;
  std::vector<engine::Ref<ToggleScript>> currents;
  std::vector<engine::Ref<ToggleScript>> takens;
  std::vector<engine::Ref<ToggleScript>> borders;
  engine::Ref<engine::ui::Button> button;

  void Setup(const Product& product, int index, int max);
  /// Shows taken and current against the check-in progress; true for the cell of the progress.
  bool UpdateStatus(int max);
  void SetBorder(bool on);
  int Index() const { return _index; }
  bool IsCurrent() const { return _isCurrent; }

 private:
  int _index = 0;
  bool _isCurrent = false;
};

/// The single-toggle day cell of a five-day row; no popup of the framework drives it.
class BaseDailyGiftItemView : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BaseDailyGiftItemView, BaseFrameworkView)

  /// The days of its row; past them the last cell stays current.
  static constexpr int kRowDays = 5;

  engine::Ref<RewardView> rewardView;
  engine::Ref<IndexBindingScript> title;
  engine::Ref<ToggleScript> current;
  engine::Ref<ToggleScript> taken;
  engine::Ref<ToggleScript> border;
  engine::Ref<engine::ui::Button> button;

  void Setup(const Product& product, int index, int max);
  /// As DailyGiftItemView's, but the current cell is the progress's while it is below five, else the fifth.
  bool UpdateStatus(int max);
  int Index() const { return _index; }
  /// The value the current toggle holds.
  bool IsCurrent() const;

 private:
  int _index = 0;
};

class PopupDailyReward : public BasePopup {
 public:
  TOVAN_TYPE(PopupDailyReward, BasePopup)

  std::optional<Vorel::VorelLogShowInterstitial> logShowInterstitial;
  std::vector<engine::Ref<DailyGiftItemView>> items;
  /// Receive whether today's reward was taken.
  std::vector<engine::Ref<ToggleScript>> onTaken;
  engine::Ref<engine::ui::Button> takeButton;
  engine::Ref<RewardView> rewardView;
  /// Today's reward with its amount doubled.
  engine::Ref<RewardView> rewardViewDouble;
  RewardTypeFlag rewardTypeFlag = RewardTypeFlag::ClaimInstantInPopup;
  float multi = 2.0f;
  std::string logName = "check_in_gift";
  /// A frame moved onto the highlighted cell.
  engine::Ref<engine::ui::RectTransform> border;

  void OnShowHandler(WhenPopupClose whenPopupClosed) override;
  /// Hands today's reward to the reward display once, and records today's take in both records in the same step:
  /// nothing after today's take, nor while a take is on its way.
  void TakeReward();
  /// Shows the take once the reward is claimed, then posts "daily_reward".
  void AfterClaim();
  void UpdateStatus();
  /// Developer action: today's take is forgotten.
  void LogCustom() override;
  /// A take was handed to the reward display and has not been claimed yet.
  bool IsTaking() const { return _taking; }

 protected:
  void Register() override;

 private:
  /// Whether today's reward can be taken by a press: not taken, no take on its way.
  bool CanTake() const;

  std::vector<Product> _rewards;
  bool _taking = false;
};

}  // namespace tovan
