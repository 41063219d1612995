// BaseQuestItem: the daily quests and achievements the game settings list, keyed by the game's quest keys; a daily
// quest's state is computed from today's counters in the day record.
#pragma once

#include <string>
#include <vector>

#include "economy/model/Product.h"
#include "platform/core/EnumTable.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

/// Single bits, so views can test them as flags; the items produce InProgress, Complete and Taken.
TOVAN_ENUM(QuestState, int, None = 0, Waiting = 1, InProgress = 2, Complete = 4, Taken = 8)

/// The state of a target on a reward track (milestone marks, day events).
TOVAN_ENUM(ProgressState, int, NotActive = 0, InProgress = 1, Ready = 2, Taken = 4, CompleteAll = 8)

struct BaseQuestItem {
  /// The picture views show (a sprite name).
  std::string questAvatar;
  /// A format text with the condition as {0}.
  std::string description;
  /// The item id of the earn log when the reward is taken.
  std::string logName;

  TOVAN_RECORD(BaseQuestItem, questAvatar, description, logName)
};

struct DailyQuestItem : BaseQuestItem {
  int key = 0;
  /// Its parameter is the day's target.
  Product reward;

  int Key() const { return key; }
  const Product& GetReward() const { return reward; }
  /// The target today's progress must reach.
  int Condition() const { return reward.parameter; }
  /// Today's progress, from the day record.
  int CurrentProgress() const;
  /// Taken once today's reward was taken, else InProgress below the target and Complete from it.
  QuestState GetCurrentState() const;

  TOVAN_RECORD_DERIVED(DailyQuestItem, BaseQuestItem, key, reward)
};

struct AchievementItem : BaseQuestItem {
  int key = 0;
  /// One per milestone, ascending; each parameter is the cumulative target of its milestone.
  std::vector<Product> rewards;
  /// Goes on past the list with evenly spaced milestones.
  bool isInfinitive = false;

  int Key() const { return key; }

  TOVAN_RECORD_DERIVED(AchievementItem, BaseQuestItem, key, rewards, isInfinitive)
};

}  // namespace tovan
