// BaseQuestItem: progress, milestones, states and the claim bookkeeping of daily quests and achievements.
#include "kernel/quests/BaseQuestItem.h"

#include <algorithm>
#include <cstdint>

#include "common/math/ClampToInt.h"
#include "kernel/analytics/LogParameter.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/enums/BaseGameControllerExtension.h"
#include "kernel/services/AnalyticsService.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/core/Format.h"

namespace tovan {

namespace {

// Derives progress, targets and state from the saved counters on each call, storing nothing in the
// items. A daily quest compares one counter with one target and a taken flag; an achievement uses
// its claim count as the index of the current milestone, which picks the reward and the target.
// Claiming an achievement through FillData moves that index on, so LogFirebase has to run before
// it to post the reward just taken.
float Ratio(int progress, int condition) {
  return condition <= 0 ? 1.0f : static_cast<float>(progress) / static_cast<float>(condition);
}

}  // namespace

std::string BaseQuestItem::FormattedDescription() const { return engine::Format(description, Condition()); }

void BaseQuestItem::PostClaim(const char* eventName, const char* prefix) const {
  AnalyticsService* analytics = Kernel::ResolveDirtyDerived<AnalyticsService>();
  if (!analytics) return;
  const Product& reward = GetReward();
  const std::vector<LogParameter> parameters{
      LogParameter(engine::EnumLowerName(reward.quantity), reward.amount),
      LogParameter(std::string("name"),
                   prefix + BaseGameControllerExtension::GetName(BuiltInEnumType::QuestEnum, Key()))};
  analytics->LogEvent(eventName, std::span<const LogParameter>(parameters));
}

int DailyQuestItem::CurrentProgress() const { return BaseFrameworkView::DailyData().dailyQuestData[key]; }

QuestState DailyQuestItem::GetCurrentState() const {
  if (BaseFrameworkView::DailyData().dailyQuestChecker[key]) return QuestState::Taken;
  return CurrentProgress() < Condition() ? QuestState::InProgress : QuestState::Complete;
}

float DailyQuestItem::GetProgress() const { return Ratio(CurrentProgress(), Condition()); }

std::string DailyQuestItem::GetProgressString() const {
  return engine::Format("{0}/{1}", CurrentProgress(), Condition());
}

void DailyQuestItem::FillData() const {
  ReactivePlayerDailyData& daily = BaseFrameworkView::DailyData();
  daily.dailyQuestChecker.Set(key, true);
  daily.Save();
}

void DailyQuestItem::LogFirebase() const { PostClaim("daily_quest", "QuestItem_"); }

int AchievementItem::IncrementProgressValue() const { return BaseFrameworkView::PlayerData().achievementData[key]; }

int AchievementItem::CurrentIndex() const {
  return std::max(0, BaseFrameworkView::PlayerData().achievementChecker[key]);
}

const Product& AchievementItem::GetReward() const {
  const int count = static_cast<int>(rewards.size());
  // Past the list the index is held at the last reward; an empty list gives -1, which turns into a
  // huge index and makes at() throw, so HasReward has to be asked first.
  return rewards.at(static_cast<std::size_t>(std::min(CurrentIndex(), count - 1)));
}

int AchievementItem::GetIncreConditionByIndex(int index) const {
  const int count = static_cast<int>(rewards.size());
  if (index < 0 || count == 0) return 0;
  if (index < count) return rewards[static_cast<std::size_t>(index)].parameter;
  const int last = rewards.back().parameter;
  if (!isInfinitive) return last;
  // A lone milestone has 0 before it, so its whole target is the step: 10 goes on to 20, 30.
  const int before = count > 1 ? rewards[static_cast<std::size_t>(count - 2)].parameter : 0;
  // With targets 10 and 30 the step is 20: index 2 gives 30 + 1 * 20 = 50, index 3 gives 70. The
  // product is 64-bit, so a far milestone reaches ClampToInt without overflowing an int.
  return ClampToInt(last + static_cast<std::int64_t>(index - count + 1) * (last - before));
}

int AchievementItem::GetFragmentCondition(int index) const {
  const int count = static_cast<int>(rewards.size());
  if (index < 0 || count == 0) return 0;
  if (index == 0) return rewards.front().parameter;
  const int j = std::min(index, count - 1);
  const int before = j > 0 ? rewards[static_cast<std::size_t>(j - 1)].parameter : 0;
  return rewards[static_cast<std::size_t>(j)].parameter - before;
}

int AchievementItem::GetFragmentProgressValue(int index) const {
  // For milestone 0 the index -1 yields a target of 0. With targets 10 and 30 and progress 25,
  // milestone 1 shows 25 - 10 = 15 of a width of 20.
  return IncrementProgressValue() - GetIncreConditionByIndex(index - 1);
}

float AchievementItem::GetFragmentProgress() const {
  const int index = CurrentIndex();
  return Ratio(GetFragmentProgressValue(index), GetFragmentCondition(index));
}

std::string AchievementItem::GetFragmentProgressString() const {
  const int index = CurrentIndex();
  return engine::Format("{0}/{1}", GetFragmentProgressValue(index), GetFragmentCondition(index));
}

float AchievementItem::GetProgress() const { return Ratio(IncrementProgressValue(), Condition()); }

std::string AchievementItem::GetProgressString() const {
  return engine::Format("{0}/{1}", IncrementProgressValue(), Condition());
}

QuestState AchievementItem::GetCurrentState() const {
  // Has to come before the comparison: past a finite list Condition stays at the last target, so a
  // finished achievement would read Complete again.
  if (!isInfinitive && CurrentIndex() >= static_cast<int>(rewards.size())) return QuestState::Taken;
  return IncrementProgressValue() < Condition() ? QuestState::InProgress : QuestState::Complete;
}

// One milestone per claim: progress 35 over targets 10 and 30 is still Complete after the first
// claim and takes a second.
void AchievementItem::FillData() const { BaseFrameworkView::PlayerData().achievementChecker.Add(key, 1); }

void AchievementItem::LogFirebase() const { PostClaim("achievement", "AchievementItem_"); }

}  // namespace tovan
