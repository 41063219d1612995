// BaseQuestItem: the daily quests and achievements the game settings list, keyed by the game's quest keys. Every
// value is computed on demand from the saved counters: a daily quest's from today's record, an achievement's from
// the player record.
#pragma once

#include <string>
#include <vector>

#include "kernel/events/GameEvents.h"
#include "model/Product.h"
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

  virtual ~BaseQuestItem() = default;
  BaseQuestItem() = default;
  BaseQuestItem(const BaseQuestItem&) = default;
  BaseQuestItem& operator=(const BaseQuestItem&) = default;

  virtual int Key() const = 0;
  /// Whether there is a reward to offer at all; GetReward is only read when there is.
  virtual bool HasReward() const { return true; }
  /// The reward now on offer.
  virtual const Product& GetReward() const = 0;
  virtual const std::string& LogName() const { return logName; }
  /// Posts the claim event with the reward on offer at the moment of the call.
  virtual void LogFirebase() const = 0;
  /// Records that the reward on offer was taken.
  virtual void FillData() const = 0;
  /// "{0}/{1}" of the progress and the condition, unclamped.
  virtual std::string GetProgressString() const = 0;
  /// 1 when the condition is 0 or less, else progress / condition (may exceed 1).
  virtual float GetProgress() const = 0;
  virtual QuestState GetCurrentState() const = 0;
  /// The target the progress must reach.
  virtual int Condition() const { return GetReward().parameter; }
  /// The badge topic its changes ping.
  virtual tovan::NotifyEnum NotifyEnum() const = 0;

  /// The description with the condition as {0}.
  std::string FormattedDescription() const;

  TOVAN_RECORD(BaseQuestItem, questAvatar, description, logName)

 protected:
  /// Posts `eventName` with the reward's amount under its quantity's lower-case name and "name" = `prefix` + the
  /// quest key's name.
  void PostClaim(const char* eventName, const char* prefix) const;
};

struct DailyQuestItem : BaseQuestItem {
  int key = 0;
  /// Its parameter is the day's target.
  Product reward;

  int Key() const override { return key; }
  const Product& GetReward() const override { return reward; }
  /// Today's progress, from the day record.
  int CurrentProgress() const;
  /// Taken once today's reward was taken, else InProgress below the target and Complete from it.
  QuestState GetCurrentState() const override;
  float GetProgress() const override;
  std::string GetProgressString() const override;
  /// Marks today's reward taken and saves the day record at once.
  void FillData() const override;
  /// Posts "daily_quest".
  void LogFirebase() const override;
  tovan::NotifyEnum NotifyEnum() const override { return NotifyEnum::DailyQuest; }

  TOVAN_RECORD_DERIVED(DailyQuestItem, BaseQuestItem, key, reward)
};

struct AchievementItem : BaseQuestItem {
  int key = 0;
  /// One per milestone, ascending; each parameter is the cumulative target of its milestone.
  std::vector<Product> rewards;
  /// Goes on past the list with evenly spaced milestones.
  bool isInfinitive = false;

  int Key() const override { return key; }
  bool HasReward() const override { return !rewards.empty(); }
  /// The cumulative progress.
  int IncrementProgressValue() const;
  /// Milestones already claimed.
  int CurrentIndex() const;
  /// The current milestone's reward; past the list the last one repeats.
  const Product& GetReward() const override;
  int Condition() const override { return GetIncreConditionByIndex(CurrentIndex()); }
  /// The cumulative target of milestone `index`: 0 before the first, the last target past the list, or for an
  /// endless achievement the last target plus one last step per milestone past it.
  int GetIncreConditionByIndex(int index) const;
  /// The width of milestone `index`; past the list it stays the last step.
  int GetFragmentCondition(int index) const;
  /// The progress past the target of milestone `index` - 1.
  int GetFragmentProgressValue(int index) const;
  /// The progress inside the current milestone over its width.
  float GetFragmentProgress() const;
  /// "{0}/{1}" of the progress inside the current milestone and its width.
  std::string GetFragmentProgressString() const;
  float GetProgress() const override;
  std::string GetProgressString() const override;
  /// Taken once every milestone of a non-endless list is claimed, else InProgress below the condition and Complete
  /// from it.
  QuestState GetCurrentState() const override;
  /// Moves to the next milestone (saves nothing).
  void FillData() const override;
  /// Posts "achievement".
  void LogFirebase() const override;
  tovan::NotifyEnum NotifyEnum() const override { return NotifyEnum::Achievement; }

  TOVAN_RECORD_DERIVED(AchievementItem, BaseQuestItem, key, rewards, isInfinitive)
};

}  // namespace tovan
