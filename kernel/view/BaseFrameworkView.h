// BaseFrameworkView: a view with static access to the records, each loaded on first access and then shared for
// the run (the player, day and week records from their files; the session and run records in memory), to the
// application root's parts, the quest counters, subscription rewards, the currency tween subjects and developer
// hooks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/view/BaseView.h"
#include "model/Product.h"
#include "model/TradeLog.h"
#include "platform/core/EnumTable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

namespace tovan {

class BaseGameController;
class GameSetting;
class KernelGameController;
class PoolManager;
class ReactivePlayerData;
class ReactivePlayerDailyData;
class ReactivePlayerWeeklyData;
class ReactiveSessionData;
class ReactiveWaveData;
class ScreenRoot;

TOVAN_ENUM(TextTweenType, int, Set = 0, Add = 1, TweenTo = 2)
TOVAN_ENUM(ReactiveDataEnum, int, PlayerData = 0, DailyData = 1, WeeklyData = 2, SessionData = 3, WaveData = 4)

/// What a currency or score counter does with a value.
struct TweenCommand {
  TextTweenType TweenType = TextTweenType::Set;
  int Value = 0;

  bool operator==(const TweenCommand&) const = default;
};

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

  /// The application root's parts; none without a root (or without the part).
  static tovan::PoolManager* PoolManager();
  static tovan::ScreenRoot* ScreenRoot();
  static tovan::BaseGameController* BaseGameController();
  /// The same controller as the kernel's base, for the layers below the game framework.
  static KernelGameController* KernelController();
  /// The root's cached game settings; none without a root or settings.
  static tovan::GameSetting* GameSetting();
  /// The game controller's current level (0 without one).
  static int LevelInt();

  /// The coin, gem and score counters listen to these.
  static rx::Subject<TweenCommand>& CoinTween();
  static rx::Subject<TweenCommand>& GemTween();
  static rx::Subject<TweenCommand>& ScoreTween();

  /// Adds `value` to today's progress and the achievement progress of quest `key`, then publishes NotifyEvent
  /// Achievement and DailyQuest. Saves nothing.
  static void FillQuest(int key, int value);
  /// Sets both counters of `key` to `value`, then the same two notifications.
  static void UpdateQuest(int key, int value);

  /// The reactive int field `name` of the chosen record, or null; a choice outside 0..4 is a std::out_of_range.
  static rx::IntReactiveProperty* GetPropertyByName(std::string_view name, ReactiveDataEnum reactiveDataEnum);

  /// Pause into the debugger when the developer switch DebugBreak (DebugBreak1) is on.
  static void MyDebugBreak();
  static void MyDebugBreak1();

  void TweenCoin(TextTweenType type, int value);
  void TweenGem(TextTweenType type, int value);
  void TweenScore(TextTweenType type, int value);

  /// The player's subscription of `key` has days left.
  bool IsSubscriptionActive(int key) const;
  /// Active, and today's reward of it not taken yet.
  bool IsSubscriptionReadyTake(int key) const;
  /// Claims the catalogue's rewards of subscription `key` into the player record, marks them taken today, publishes
  /// SubscriptionActivated and gives the claimed products with a copy of the item's trade log at placement 7.
  /// Without such an item: logs an error, returns none and marks nothing.
  std::optional<std::vector<ClaimedProduct>> TakeSubscriptionReward(int key, TradeLog& tradeLog);

  /// Developer hooks; empty in the base.
  virtual void LogCustom() {}
  virtual void LogCustomInt(int /*value*/) {}
  /// Sets the scene object's name to GetName().
  virtual void Rename();
  /// The view's class name without namespace.
  virtual std::string GetName() const;
};

}  // namespace tovan
