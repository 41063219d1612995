// BaseQuestItem: the daily quest state from the day record's counters.
#include "economy/quests/BaseQuestItem.h"

#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/view/BaseFrameworkView.h"

namespace tovan {

int DailyQuestItem::CurrentProgress() const { return BaseFrameworkView::DailyData().dailyQuestData[key]; }

QuestState DailyQuestItem::GetCurrentState() const {
  if (BaseFrameworkView::DailyData().dailyQuestChecker[key]) return QuestState::Taken;
  return CurrentProgress() < Condition() ? QuestState::InProgress : QuestState::Complete;
}

}  // namespace tovan
