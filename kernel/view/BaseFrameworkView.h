// BaseFrameworkView: a view with static access to the records, each loaded on first access and then shared for
// the run (the player, day and week records from their files; the session and run records in memory), and the
// quest progress feed.
#pragma once

#include "kernel/view/BaseView.h"

namespace tovan {

class ReactivePlayerData;
class ReactivePlayerDailyData;
class ReactivePlayerWeeklyData;
class ReactiveSessionData;
class ReactiveWaveData;

class BaseFrameworkView : public BaseView {
 public:
  TOVAN_TYPE(BaseFrameworkView, BaseView)

  static ReactivePlayerData& PlayerData();
  /// Its first load also follows dailyQuestData: each changed key runs CheckQuestFinish, then publishes
  /// NotifyEvent All when the game settings report any daily quest Complete.
  static ReactivePlayerDailyData& DailyData();
  static ReactivePlayerWeeklyData& WeeklyData();
  /// Made and cleared at first access.
  static ReactiveSessionData& SessionData();
  static ReactiveWaveData& WaveData();

  /// Adds `value` to today's progress and the achievement progress of quest `key`, then publishes NotifyEvent
  /// Achievement and DailyQuest. Saves nothing.
  static void FillQuest(int key, int value);
  /// Sets both counters of `key` to `value`, then the same two notifications.
  static void UpdateQuest(int key, int value);
};

}  // namespace tovan
