// GenericQuestItemView: the quest item's display and claim.
#include "economy/quests/GenericQuestItemView.h"

#include "animation/base/BaseRxAnimator.h"
#include "binding/sources/BindingToStringTextChange.h"
#include "common/extensions/TimingExtensions.h"
#include "economy/quests/FreeReward.h"
#include "economy/rewards/RewardView.h"
#include "kernel/data/ProgressSaves.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/settings/GameSetting.h"
#include "platform/core/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace tovan {

// Shows one quest or achievement and pays its reward. The subclasses look up their item by key
// once the kernel is loaded and pass it to Setup, which keeps a pointer and refreshes the view. A
// press runs GetReward, which checks the state anew, shows the reward, has the item record the
// take and refreshes again. UpdateStatus is virtual: achievement views add milestone bars to it,
// and the last class delays those bars to present a gain.
void GenericQuestItemView::Register() {
  BaseFrameworkView::Register();
  if (!btnGet) return;
  engine::Ref<GenericQuestItemView> self(this);
  btnGet->onClick().AddListener([self] {
    if (self) self->GetReward();
  });
}

void GenericQuestItemView::OnEnable() {
  BaseFrameworkView::OnEnable();
  UpdateStatus();
}

void GenericQuestItemView::Setup(const BaseQuestItem& item) {
  // Set before UpdateStatus, which does nothing while the pointer is null.
  _data = &item;
  TovanExtensions::OnChanged(keyBindings, item.Key());
  if (rewardView && item.HasReward()) rewardView->SetData(item.GetReward(), false);
  if (desc) desc->SetText(item.FormattedDescription());
  UpdateStatus();
}

void GenericQuestItemView::UpdateStatus() {
  if (_data) BaseUpdateStatus();
}

// Reads _data without a test, so callers must make sure an item was set up first.
void GenericQuestItemView::BaseUpdateStatus() {
  const float progress = _data->GetProgress();
  TovanExtensions::OnChanged(conditionBinds, _data->Condition());
  if (progressText) progressText->SetText(_data->GetProgressString());
  if (fillProgress) fillProgress->SetFillAmount(progress);
  for (const engine::Ref<ProgressScript>& script : progressScripts) {
    if (script) script->OnChanged(progress);
  }
  _questState = _data->GetCurrentState();
  TovanExtensions::OnChanged(stateBindings, static_cast<int>(_questState));
  // Sent on every refresh that finds the item Complete, not just on the change to it, so listeners
  // must cope with repeats.
  if (_questState == QuestState::Complete) SubjectController::NotifyEvent().OnNext(_data->NotifyEnum());
}

bool GenericQuestItemView::ReadyToTake() {
  UpdateStatus();
  // A bit test, unlike the equality in BaseUpdateStatus: a state that holds the Complete bit along
  // with others also passes.
  return (static_cast<int>(_questState) & static_cast<int>(QuestState::Complete)) != 0;
}

void GenericQuestItemView::GetReward() {
  if (!_data) return;
  // Only a finished, untaken goal pays: a press on an item in progress or already taken grants nothing.
  if (!ReadyToTake()) {
    engine::Debug::Log("quest " + std::to_string(_data->Key()) + " is not complete");
    return;
  }
  if (!_data->HasReward()) {
    engine::Debug::LogError("quest " + std::to_string(_data->Key()) + " has no reward");
    return;
  }
  // The reward and the quest's taken mark are one step, between frames too.
  ProgressSaves::Batch step;
  const BaseQuestItem& item = *_data;
  const Product reward = item.GetReward();
  std::optional<TradeLog> earnLog;
  if (!ignoreEarningLog)
    earnLog = EarnLogOf(reward, FreeRewardLog::kItemQuest, FreeRewardLog::kPlacementQuest, item.LogName());
  ShowFreeReward(FreeRewardInput({reward}, earnLog, rewardTypeFlag, 0, reward.parameter, multi, item.LogName(),
                                 logShowInterstitial),
                 nullptr);
  SubjectController::GameActionEvent().OnNext(GameActionEvent::SavePlayerData);
  // The general notification waits one second, by which time the take has been recorded below.
  TovanExtensions::Timer(
      1.0f, [] { SubjectController::NotifyEvent().OnNext(NotifyEnum::All); }, *this);
  Setup(item);
  // The claim event carries the reward claimed, read before the item records the take.
  item.LogFirebase();
  item.FillData();
  // Must follow FillData, so that the view shows the state after the take.
  UpdateStatus();
}

void QuestItemView::OnKernelLoaded() {
  GenericQuestItemView::OnKernelLoaded();
  const tovan::GameSetting* settings = GameSetting();
  if (!settings) return;
  // The loop variable is a reference because Setup keeps its address; a copy would leave the view
  // with a dangling pointer. The first item with the key wins, and without a match the view stays
  // empty and GetReward does nothing.
  for (const DailyQuestItem& item : settings->dailyQuestItems) {
    if (item.Key() != key) continue;
    Setup(item);
    return;
  }
}

void AchievementItemView::OnKernelLoaded() {
  GenericQuestItemView::OnKernelLoaded();
  const tovan::GameSetting* settings = GameSetting();
  if (!settings) return;
  for (const AchievementItem& item : settings->achievementItems) {
    if (item.Key() != key) continue;
    // Set before Setup, whose virtual UpdateStatus needs it to fill the milestone bars.
    _achievement = &item;
    Setup(item);
    // Setup may have started the bars as an animation; this sets them outright, so the first
    // display does not move.
    PushFragment(false);
    return;
  }
}

void AchievementItemView::UpdateStatus() {
  GenericQuestItemView::UpdateStatus();
  CheckKernelLoaded();
  if (_achievement) PushFragment(tween);
}

// Needs _achievement to be set. The animated flag affects the bars only; the text changes at once
// in both cases.
void AchievementItemView::PushFragment(bool animated) {
  const float fragment = _achievement->GetFragmentProgress();
  for (const engine::Ref<ProgressScript>& script : fragmentProgress) {
    if (!script) continue;
    if (animated) {
      script->OnChangedTween(fragment, timeTween);
    } else {
      script->OnChanged(fragment);
    }
  }
  const std::string text = _achievement->GetFragmentProgressString();
  for (const engine::Ref<BindingToStringTextChange>& binding : fragmentProgressText) {
    if (binding) binding->OnChanged(text);
  }
}

void AchievementItemView_StupidUpdateEnable::Register() {
  AchievementItemView::Register();
  // The key is part of the name, so each achievement keeps its own last shown value.
  _incrementValue.emplace("achievement_stupid_" + std::to_string(key));
  // Only progress gained from now on is shown as a gain.
  _incrementValue->SetValue(PlayerData().achievementData[key]);
}

void AchievementItemView_StupidUpdateEnable::OnEnable() {
  // The refresh follows the popups instead of the enable.
  BaseFrameworkView::OnEnable();
  // The flag is ignored: any popup change refreshes the view, whichever value it carries.
  _popupChanges.Set(SubjectController::PopupChanged().AsObservable().Subscribe([this](bool) { UpdateStatus(); }));
}

void AchievementItemView_StupidUpdateEnable::OnDisable() {
  // Ends the refreshes while the view is disabled; OnEnable subscribes again.
  _popupChanges.Set(rx::Disposable{});
  AchievementItemView::OnDisable();
}

void AchievementItemView_StupidUpdateEnable::UpdateStatus() {
  CheckRegister();
  CheckKernelLoaded();
  if (!_achievement || !_incrementValue) return;
  // Calls the base refresh and not AchievementItemView's UpdateStatus, which would move the
  // milestone bars at once and spoil the delay below.
  BaseUpdateStatus();
  const int value = _achievement->IncrementProgressValue();
  const int shown = _incrementValue->Value();
  // With 3 shown and a value of 5, the gain animators play, addBinds receives 2, and the bars move
  // after delayTween seconds. An equal or lower value just sets the bars.
  if (shown < value) {
    for (const engine::Ref<BaseRxAnimator>& anim : anims) {
      if (anim) anim->Animator_In();
    }
    TovanExtensions::OnChanged(addBinds, value - shown);
    engine::Ref<AchievementItemView_StupidUpdateEnable> self(this);
    TovanExtensions::Timer(
        delayTween,
        [self] {
          // The view may be gone by the time the delay ends, so the reference is tested first.
          if (!self) return;
          self->PushFragment(self->tween);
          for (const engine::Ref<BaseRxAnimator>& anim : self->animsOnTween) {
            if (anim) anim->Animator_In();
          }
        },
        *this);
  } else {
    PushFragment(false);
  }
  // Stored now, not when the timer fires, so another popup change during the delay does not
  // present the same gain again.
  _incrementValue->SetValue(value);
}

}  // namespace tovan
