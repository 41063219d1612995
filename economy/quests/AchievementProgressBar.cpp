// AchievementProgressBar: the milestone marks, the claims and the animated count.
#include "economy/quests/AchievementProgressBar.h"

#include <algorithm>

#include "binding/animators/TweenDisplayScript.h"
#include "common/extensions/TimingExtensions.h"
#include "economy/quests/FreeReward.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/settings/GameSetting.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/storage/PlayerPrefs.h"

namespace tovan {

void AchievementProgressBar::Register() {
  BaseFrameworkView::Register();
  if (const tovan::GameSetting* settings = GameSetting()) {
    for (const AchievementItem& item : settings->achievementItems) {
      if (item.key != key) continue;
      _achievement = &item;
      break;
    }
  }
  SetUp();
  engine::Ref<AchievementProgressBar> self(this);
  for (const engine::Ref<engine::ui::Button>& button : takeButtons) {
    if (button)
      button->onClick().AddListener([self] {
        if (self) self->Claim();
      });
  }
  for (const engine::Ref<engine::ui::Button>& button : openDoubleAdsButton) {
    if (button)
      button->onClick().AddListener([self] {
        if (self) self->OpenMultiple();
      });
  }
}

void AchievementProgressBar::SetUp() {
  if (!_achievement || _achievement->rewards.empty()) return;
  const std::vector<Product>& rewards = _achievement->rewards;
  for (const engine::Ref<TweenDisplayScript>& display : progressFill) {
    if (display) display->SetTarget(rewards.back().parameter);
  }
  // Bindings past the rewards have no milestone to show.
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    if (i < rewardAmountBindings.size() && rewardAmountBindings[i])
      rewardAmountBindings[i]->OnChanged(rewards[i].amount);
    if (i < conditionBindings.size() && conditionBindings[i]) conditionBindings[i]->OnChanged(rewards[i].parameter);
  }
}

void AchievementProgressBar::OnEnable() {
  BaseFrameworkView::OnEnable();
  if (gameObject()->activeInHierarchy()) UpdateCurrentProgress();
}

std::vector<int> AchievementProgressBar::GetStates(int value) const {
  std::vector<int> states(finishStateBindings.size(), static_cast<int>(ProgressState::NotActive));
  if (!_achievement) return states;
  const int claimedCount = _achievement->CurrentIndex();
  const std::vector<Product>& rewards = _achievement->rewards;
  for (std::size_t i = 0; i < states.size() && i < rewards.size(); ++i) {
    if (value < rewards[i].parameter) continue;
    states[i] = static_cast<int>(static_cast<int>(i) < claimedCount ? ProgressState::Taken : ProgressState::Ready);
  }
  return states;
}

void AchievementProgressBar::PushStates(int value) const {
  const std::vector<int> states = GetStates(value);
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (finishStateBindings[i]) {
      finishStateBindings[i]->OnChanged(states[i]);
    } else {
      engine::Debug::LogError("IndexBindingScript is null");
    }
  }
}

void AchievementProgressBar::RestartWhenAllClaimed() const {
  if (!_achievement) return;
  ReactivePlayerData& player = PlayerData();
  if (player.achievementChecker[key] < static_cast<int>(_achievement->rewards.size())) return;
  player.achievementChecker.Set(key, 0);
  player.achievementData.Set(key, 0);
}

void AchievementProgressBar::UpdateCurrentProgress() {
  if (!_achievement) return;
  RestartWhenAllClaimed();
  const int progress = PlayerData().achievementData[key];
  for (const engine::Ref<TweenDisplayScript>& display : progressFill) {
    if (display) display->SetTo(progress);
  }
  PushStates(progress);
}

bool AchievementProgressBar::Reached() const {
  return _achievement && _achievement->HasReward() &&
         _achievement->IncrementProgressValue() >= _achievement->Condition();
}

bool AchievementProgressBar::Offer(std::function<void()> afterClaim) {
  // A milestone not yet reached pays nothing, whatever the scene shows.
  if (!Reached()) {
    if (_achievement) engine::Debug::Log("achievement " + std::to_string(key) + " milestone not reached");
    return false;
  }
  const AchievementItem& item = *_achievement;
  const Product reward = item.GetReward();
  const bool last = static_cast<int>(item.rewards.size()) == item.CurrentIndex() + 1;
  ShowFreeReward(FreeRewardInput({reward},
                                 EarnLogOf(reward, FreeRewardLog::kItemAchievement,
                                           FreeRewardLog::kPlacementAchievement, item.LogName()),
                                 last ? rewardTypeFlag2 : rewardTypeFlag1, 0, reward.parameter, adsMultiple,
                                 item.LogName(), logShowInterstitial),
                 std::move(afterClaim));
  return true;
}

bool AchievementProgressBar::Take(std::function<void()> afterClaim) {
  if (!Offer(std::move(afterClaim))) return false;
  // The claim event carries the milestone claimed, read before the milestone moves on, which it does in the
  // reward's own step.
  const AchievementItem& item = *_achievement;
  item.LogFirebase();
  item.FillData();
  SubjectController::GameActionEvent().OnNext(GameActionEvent::SavePlayerData);
  return true;
}

void AchievementProgressBar::Claim() {
  if (Take(nullptr)) AfterClaim();
}

void AchievementProgressBar::OpenMultiple() {
  engine::Ref<AchievementProgressBar> self(this);
  Take([self] {
    if (self) self->AfterClaim();
  });
}

void AchievementProgressBar::AfterClaim() {
  TovanExtensions::Timer(
      1.0f, [] { SubjectController::NotifyEvent().OnNext(NotifyEnum::All); }, *this);
  UpdateCurrentProgress();
}

void AchievementProgressBar::TestAdd(int amount) {
  PlayerData().achievementData.Add(key, amount);
  UpdateCurrentProgress();
}

int AchievementProgressBarWithAnim::LastValue() const {
  return engine::PlayerPrefs::GetInt("achievement_" + std::to_string(key));
}

void AchievementProgressBarWithAnim::SetLastValue(int value) const {
  engine::PlayerPrefs::SetInt("achievement_" + std::to_string(key), value);
}

void AchievementProgressBarWithAnim::UpdateCurrentProgress() {
  if (!_achievement) return;
  RestartWhenAllClaimed();
  const int current = PlayerData().achievementData[key];
  engine::Ref<AchievementProgressBarWithAnim> self(this);
  for (const engine::Ref<TweenDisplayScript>& display : progressFill) {
    if (!display) continue;
    const int last = LastValue();
    display->SetTo(last);
    PushStates(last);
    engine::Ref<TweenDisplayScript> shown = display;
    TovanExtensions::Timer(
        delay,
        [self, shown, current] {
          if (!self || !shown) return;
          const float duration = shown->TweenToWithAction(current, [self](int value) {
            if (self) self->PushStates(value);
          });
          TovanExtensions::Timer(
              duration,
              [self, current] {
                if (!self || !self->gameObject()->activeInHierarchy()) return;
                const std::vector<int> states = self->GetStates(current);
                if (std::find(states.begin(), states.end(), static_cast<int>(ProgressState::Ready)) != states.end())
                  self->OpenMultiple();
              },
              *self);
        },
        *this);
    SetLastValue(current);
  }
}

void AchievementProgressBarWithAnim::TestAdd(int amount) {
  PlayerData().achievementData.Add(key, amount);
  if (gameObject()->activeInHierarchy()) UpdateCurrentProgress();
}

}  // namespace tovan
