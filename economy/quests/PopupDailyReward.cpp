// PopupDailyReward: the check-in row, its take and its day cells.
#include "economy/quests/PopupDailyReward.h"

#include <algorithm>

#include "common/extensions/RectExtensions.h"
#include "common/extensions/TimingExtensions.h"
#include "economy/quests/FreeReward.h"
#include "economy/rewards/RewardView.h"
#include "kernel/analytics/LogParameter.h"
#include "kernel/audio/ShortHand.h"
#include "kernel/audio/SoundEnum.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ProgressSaves.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/settings/GameSetting.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "services/analytics/FireBaseController.h"

namespace tovan {

namespace {

/// The cell's day and reward; the caller then updates its status.
void ShowDay(IndexBindingScript* title, RewardView* rewardView, const Product& product, int index) {
  // The title receives the zero-based index: the first cell hands over 0.
  if (title) title->OnChanged(index);
  if (rewardView) rewardView->SetData(product, false);
}

/// Whether cell `index` of a row of `max` shows taken: the days before the progress, and today's once taken; the
/// last cell, which repeats, once taken today at or past it.
bool ShownTaken(int index, int max) {
  const int progress = BaseFrameworkView::PlayerData().dailyGiftProgress;
  const bool taken = BaseFrameworkView::DailyData().dailyGiftChecked;
  // With progress 3, cells 0 to 2 show taken, and cell 3 joins them once today's flag is set.
  return index < max ? (index < progress || (index == progress && taken)) : (taken && progress >= index);
}

}  // namespace

void DailyGiftItemView::Setup(const Product& product, int index, int max) {
  // Stored first, because UpdateStatus compares _index with the progress.
  _index = index;
  ShowDay(title.Get(), rewardView.Get(), product, index);
  UpdateStatus(max);
}

bool DailyGiftItemView::UpdateStatus(int max) {
  const int progress = PlayerData().dailyGiftProgress;
  TovanExtensions::OnChanged(takens, ShownTaken(_index, max));
  // In a row of 7, progress 2 makes cell 2 current, and progress 7 or more keeps cell 6 current.
  _isCurrent = progress >= max ? _index == max - 1 : _index == progress;
  TovanExtensions::OnChanged(currents, _isCurrent);
  // Not the same as _isCurrent: once the progress is past the row no cell returns true, and the
  // popup then falls back to the last reward.
  return _index == progress;
}

void BaseDailyGiftItemView::Setup(const Product& product, int index, int max) {
  _index = index;
  ShowDay(title.Get(), rewardView.Get(), product, index);
  UpdateStatus(max);
}

bool BaseDailyGiftItemView::UpdateStatus(int max) {
  const int progress = PlayerData().dailyGiftProgress;
  if (taken) taken->OnChanged(ShownTaken(_index, max));
  // Uses the fixed row length and not max: progress 7 makes cell 4 current.
  if (current) current->OnChanged(progress < kRowDays ? _index == progress : _index == kRowDays - 1);
  return _index == progress;
}

// The toggle is the only place this state is kept, so a cell without one is never current.
bool BaseDailyGiftItemView::IsCurrent() const { return current && current->CurrentValue(); }

void DailyGiftItemView::SetBorder(bool on) { TovanExtensions::OnChanged(borders, on); }

void PopupDailyReward::Register() {
  BasePopup::Register();
  const tovan::GameSetting* settings = BaseFrameworkView::GameSetting();
  _rewards = settings ? settings->dailyCheckInRewards : std::vector<Product>{};
  if (_rewards.size() > items.size())
    engine::Debug::LogError(std::to_string(_rewards.size()) + " check-in rewards but " + std::to_string(items.size()) +
                            " day cells");
  // Every cell is hidden first and only those with a reward are switched on again, so with 7
  // rewards an eighth cell stays hidden.
  for (const engine::Ref<DailyGiftItemView>& cell : items) {
    if (cell) cell->gameObject()->SetActive(false);
  }
  engine::Ref<PopupDailyReward> self(this);
  const int max = static_cast<int>(_rewards.size()) - 1;
  for (std::size_t i = 0; i < items.size() && i < _rewards.size(); ++i) {
    DailyGiftItemView* cell = items[i].Get();
    if (!cell) continue;
    cell->gameObject()->SetActive(true);
    cell->Setup(_rewards[i], static_cast<int>(i), max);
    if (!cell->button) continue;
    engine::Ref<DailyGiftItemView> cellRef(cell);
    cell->button->onClick().AddListener([self, cellRef] {
      ShortHand::PlaySound(static_cast<int>(BaseSoundEnum::ButtonClick));
      // The sound has already played, so a press on another day's cell is heard but takes nothing.
      // IsCurrent gives the answer of the cell's latest UpdateStatus.
      if (!self || !cellRef || !cellRef->IsCurrent() || !self->CanTake()) return;
      self->TakeReward();
      SubjectController::NotifyEvent().OnNext(NotifyEnum::DailyGift);
    });
  }
  std::ignore = DisposeWith(
      SubjectController::ProductSystemActionEvent().AsObservable().Subscribe([this](const ProductAction& action) {
        if (action.index != static_cast<int>(ProductSystemAction::DoubleReward)) return;
        // The action arrives over the shared bus, so a popup that is not on screen must ignore it.
        if (!gameObject()->activeInHierarchy()) return;
        TakeReward();
        SubjectController::NotifyEvent().OnNext(NotifyEnum::DailyGift);
      }),
      *this);
  // Only the take button's wiring may follow this return; anything added below would be skipped in
  // a popup without that button.
  if (!takeButton) return;
  takeButton->onClick().AddListener([self] {
    if (!self) return;
    self->TakeReward();
    SubjectController::NotifyEvent().OnNext(NotifyEnum::All);
  });
}

void PopupDailyReward::OnShowHandler(WhenPopupClose whenPopupClosed) {
  BasePopup::OnShowHandler(whenPopupClosed);
  CheckRegister();
  UpdateStatus();
}

// Reads the player's flag, while the cells and the badge rule read the daily one; TakeReward
// therefore sets both.
bool PopupDailyReward::CanTake() const { return !_taking && !PlayerData().dailyGiftChecked; }

void PopupDailyReward::TakeReward() {
  // Tested here as well as in the cell's listener, since the take button and the double-reward
  // action call straight in. The empty test also keeps the clamp below from getting an upper bound
  // of -1.
  if (!CanTake() || _rewards.empty()) return;
  const int progress = PlayerData().dailyGiftProgress;
  // Past the row the last reward repeats: with 7 rewards, progress 9 is clamped to index 6.
  const Product reward =
      _rewards[static_cast<std::size_t>(std::clamp(progress, 0, static_cast<int>(_rewards.size()) - 1))];
  ShowRewardInput input = FreeRewardInput(
      {reward}, EarnLogOf(reward, FreeRewardLog::kItemDailyGift, FreeRewardLog::kPlacementDailyReward, logName),
      rewardTypeFlag, 1, reward.parameter, multi, "daily_reward", logShowInterstitial);
  // The gift and today's take are one step, whenever the press comes.
  ProgressSaves::Batch step;
  engine::Ref<PopupDailyReward> self(this);
  // Guarded from the first press: a second press, or the double-reward action, before the claim starts no grant.
  _taking = ShowFreeReward(input, [self] {
    if (self) self->AfterClaim();
  });
  // When the reward display does not accept the take, neither record is touched and the reward can
  // still be taken.
  if (!_taking) return;
  // Taken in the gift's own step: a stop before the claim's animation ends must not leave it paid and untaken.
  ReactivePlayerData& player = PlayerData();
  ReactivePlayerDailyData& daily = DailyData();
  // The progress itself is left alone, so the cell just taken stays the current one.
  player.dailyGiftChecked = true;
  daily.dailyGiftChecked = true;
  player.Save();
  daily.Save();
}

void PopupDailyReward::AfterClaim() {
  // Cleared only now; from here on the player's flag alone keeps CanTake false.
  _taking = false;
  const ReactivePlayerData& player = PlayerData();
  UpdateStatus();
  // The press re-checked the badges before the take was recorded; they see it now.
  SubjectController::NotifyEvent().OnNext(NotifyEnum::DailyGift);
  if (FireBaseController* analytics = Kernel::ResolveDirty<FireBaseController>()) {
    // Posts the raw progress, zero-based and not clamped: the first day is 0, and a value past the
    // row goes out as it is.
    const std::vector<LogParameter> parameters{LogParameter(std::string("day"), player.dailyGiftProgress)};
    analytics->LogEvent("daily_reward", std::span<const LogParameter>(parameters));
  }
}

void PopupDailyReward::UpdateStatus() {
  const int progress = PlayerData().dailyGiftProgress;
  const int count = static_cast<int>(_rewards.size());
  const bool taken = DailyData().dailyGiftChecked;
  // Hidden first, so the frame shows only if the loop finds a highlighted cell to move it to.
  if (border) border->gameObject()->SetActive(false);
  int today = -1;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    DailyGiftItemView* cell = items[static_cast<std::size_t>(i)].Get();
    if (!cell) continue;
    // The highlight runs ahead of the current cell once today is taken. With 7 rewards and
    // progress 2, it is on cell 2 before the take and on cell 3 after it; from progress 6 on, the
    // last condition holds it on cell 6.
    const bool highlighted =
        (i == progress && !taken) || (i == progress + 1 && taken) || (progress >= count - 1 && i == count - 1);
    cell->SetBorder(highlighted);
    // Also refreshes the current state that the cell's click listener tests.
    if (cell->UpdateStatus(count)) today = i;
    if (highlighted && border) {
      border->gameObject()->SetActive(true);
      TovanExtensions::SetParentAndExpand(border.Get(), cell->transform(), false, false);
    }
  }
  // No cell matched the progress, so the preview uses the last reward. Without rewards this gives
  // -1, which the range test below turns away.
  if (today < 0) today = count - 1;
  if (today >= 0 && today < count) {
    const Product& reward = _rewards[static_cast<std::size_t>(today)];
    if (rewardView) rewardView->SetData(reward, false);
    // The factor is fixed at 2 here; changing multi, which goes into the reward input, does not
    // change this preview.
    if (rewardViewDouble) rewardViewDouble->SetData(reward.Multiple(2), false);
  }
  TovanExtensions::OnChanged(onTaken, taken);
}

void PopupDailyReward::LogCustom() {
  // Both flags are cleared, as both were set by the take: the player's lets CanTake pass again,
  // the daily one governs the cells and the badge. The progress stays as it is.
  PlayerData().dailyGiftChecked = false;
  DailyData().dailyGiftChecked = false;
}

}  // namespace tovan
