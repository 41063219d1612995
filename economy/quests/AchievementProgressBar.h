// AchievementProgressBar: one achievement as a long bar with a mark per milestone (not met, ready, taken) and claim
// buttons; once every milestone of the list is claimed the bar starts the achievement over from zero. The animated
// variant counts up from the progress it showed last and opens the claim by itself when a mark is ready.
#pragma once

#include <optional>
#include <vector>

#include "kernel/quests/BaseQuestItem.h"
#include "kernel/view/BaseFrameworkView.h"
#include "services/rewards/ShowRewardInput.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace engine::ui {
class Button;
}

namespace tovan {

class TweenDisplayScript;

class AchievementProgressBar : public BaseFrameworkView {
 public:
  TOVAN_TYPE(AchievementProgressBar, BaseFrameworkView)

  /// The quest key of the achievement.
  int key = 0;
  std::optional<Vorel::VorelLogShowInterstitial> logShowInterstitial;
  /// Counting displays of the cumulative progress.
  std::vector<engine::Ref<TweenDisplayScript>> progressFill;
  std::vector<engine::Ref<engine::ui::Button>> takeButtons;
  std::vector<engine::Ref<engine::ui::Button>> openDoubleAdsButton;
  /// One per milestone mark, in order; receive a ProgressState. Marks past the achievement's rewards are left out.
  std::vector<engine::Ref<IndexBindingScript>> finishStateBindings;
  std::vector<engine::Ref<IndexBindingScript>> rewardAmountBindings;
  std::vector<engine::Ref<IndexBindingScript>> conditionBindings;
  float adsMultiple = 2.0f;
  /// Every milestone but the last.
  RewardTypeFlag rewardTypeFlag1 = RewardTypeFlag::ClaimInstantInPopup;
  /// The last milestone of the list.
  RewardTypeFlag rewardTypeFlag2 = RewardTypeFlag::ClaimInstantInPopup;
  /// Seconds before the animated variant counts.
  float delay = 0.0f;
  int testAdd = 0;

  const AchievementItem* Achievement() const { return _achievement; }
  /// One mark state per milestone binding at progress `value`.
  std::vector<int> GetStates(int value) const;
  virtual void UpdateCurrentProgress();
  /// Takes the current milestone's reward; only a reached milestone pays.
  void Claim();
  /// Offers the current milestone's reward with the ad multiplier; the milestone moves with the offer, in the
  /// reward's own durable step.
  void OpenMultiple();
  /// Developer action: adds progress.
  virtual void TestAdd(int amount);

 protected:
  void Register() override;
  void OnEnable() override;
  void SetUp();
  /// Starts over once every milestone of the list is claimed.
  void RestartWhenAllClaimed() const;
  void PushStates(int value) const;
  /// Whether the current milestone is reached and there is a reward.
  bool Reached() const;

  const AchievementItem* _achievement = nullptr;

 private:
  /// Hands the current reward to the display; false when refused.
  bool Offer(std::function<void()> afterClaim);
  /// Offers, then moves the milestone on; false when refused.
  bool Take(std::function<void()> afterClaim);
  void AfterClaim();
};

class AchievementProgressBarWithAnim : public AchievementProgressBar {
 public:
  TOVAN_TYPE(AchievementProgressBarWithAnim, AchievementProgressBar)

  /// The progress the bar showed last ("achievement_" + key).
  int LastValue() const;
  void SetLastValue(int value) const;
  void UpdateCurrentProgress() override;
  void TestAdd(int amount) override;
};

}  // namespace tovan
