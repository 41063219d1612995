// GameSetting: the game-rules data asset: timings, the banner rule, quests and achievements, daily and online
// rewards, offer thresholds, packs offered after a game starts, day events, sorting orders and sound vibrations.
// A remote JSON text can replace it at run time.
#pragma once

#include <string>
#include <vector>

#include "kernel/quests/BaseQuestItem.h"
#include "kernel/settings/PlayerPrefRemote.h"
#include "model/Product.h"
#include "model/ValueRecords.h"
#include "model/VectorJson.h"
#include "platform/core/EnumTable.h"
#include "platform/engine/ScriptableObject.h"
#include "platform/math/Ease.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

struct GameSetting_Time {
  /// Seconds between starting a game save and building the board.
  float delayStartGame = 0.0f;
  /// Seconds before touch input starts; below 0.05 input does not start by itself, so a setting never holds less.
  float delayStartInput = 0.3f;
  /// Seconds; kept in the data.
  int energyFreeCountDown = 1800;
  /// The game's custom times by its custom time setting (Custom1 0, Custom2 1).
  std::vector<float> customs;

  TOVAN_RECORD(GameSetting_Time, delayStartGame, delayStartInput, energyFreeCountDown, customs)
};

TOVAN_ENUM(ShowBannerConditionEnum, int, Manual = -1, None = 0, TutorialStep = 1, Level = 2, TutorialAndLevel = 3,
           TutorialOrLevel = 4)

/// When the banner may show, by the player's tutorial step and level.
struct ShowBannerCondition {
  ShowBannerConditionEnum conditionEnum = ShowBannerConditionEnum::TutorialStep;
  /// The default -1 means: only once the tutorial is finished.
  int tutorialStep = -1;
  /// The first level with a banner, remote-backed.
  PlayerPrefRemoteInt levelCondition{RemoteConfigKey::start_level_show_banner, 1};

  /// Manual and unknown rules are a std::out_of_range: a manual banner rule is not evaluated here.
  bool Valid(int tutorialStepValue, int levelValue) const;

  TOVAN_RECORD(ShowBannerCondition, conditionEnum, tutorialStep, levelCondition)
};

TOVAN_ENUM(LevelCondition, int, AfterLevel = 0, EachLevel = 1, EachLevelAfter = 2, SpecificLevels = 3,
           ExceptSpecificLevels = 4)

struct LevelConditionCheck {
  LevelCondition condition = LevelCondition::AfterLevel;
  int value = 0;
  int value2 = 0;
  std::vector<int> specifics;

  /// AfterLevel and EachLevel: the level is at most `value`; EachLevelAfter: level - value is a whole multiple of
  /// value2 (only level = value for value2 0); SpecificLevels and ExceptSpecificLevels: in `specifics` or not.
  /// Another condition is a std::out_of_range.
  bool CheckCondition(int level) const { return CheckCondition(condition, level); }
  bool CheckCondition(LevelCondition check, int level) const;

  TOVAN_RECORD(LevelConditionCheck, condition, value, value2, specifics)
};

TOVAN_ENUM(GameTime, int, OnStartGame = 0, OnHomeScreen = 1, BeforePopupLose = 2)

struct PackShowSetting {
  /// The shop item key of the pack.
  int key = 0;
  /// Kept in the data.
  GameTime time = GameTime::OnStartGame;
  LevelConditionCheck levelConditionCheck;
  /// Seconds.
  float delayCheck = 0.0f;

  TOVAN_RECORD(PackShowSetting, key, time, levelConditionCheck, delayCheck)
};

/// A day event: active from day of the year `startEpochDate` for `activeDays` days.
struct EventDescriptor {
  int eventKey = 0;
  int startEpochDate = 0;
  int activeDays = 0;
  /// Each reward's parameter is its progress target.
  std::vector<Product> rewards;
  std::string eventName;

  TOVAN_RECORD(EventDescriptor, eventKey, startEpochDate, activeDays, rewards, eventName)
};

struct CustomDailyGift {
  int key = 0;
  std::vector<Product> rewards;

  TOVAN_RECORD(CustomDailyGift, key, rewards)
};

struct SortingOrderItem {
  int key = 0;
  /// A sorting layer name.
  std::string layer;
  int order = 0;

  TOVAN_RECORD(SortingOrderItem, key, layer, order)
};

/// Animation settings of views.
struct AnimationData {
  bool active = false;
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  /// Seconds.
  float time = 0.0f;
  engine::Ease ease = engine::Ease::Unset;

  engine::Vector3 vec() const { return {x, y, z}; }

  TOVAN_RECORD(AnimationData, active, x, y, z, time, ease)
};

class GameSetting : public engine::ScriptableObject {
 public:
  TOVAN_TYPE(GameSetting, engine::ScriptableObject)

  GameSetting_Time time;
  ShowBannerCondition showBannerCondition;
  std::vector<DailyQuestItem> dailyQuestItems;
  std::vector<AchievementItem> achievementItems;
  std::vector<Product> dailyCheckInRewards;
  /// The online-time gift steps; their count is the number of online gifts a day.
  std::vector<Product> onlineRewards;
  std::vector<CustomDailyGift> customDailyGifts;
  /// Kept in the data; no rule reads it.
  float moveSpeed = 1.0f;
  /// Kept in the data; no rule reads it.
  engine::Ease moveEase = engine::Ease::OutBack;
  int openTimesToOfferShow = 0;
  int playTimesToOfferShow = 0;
  /// The reward of the in-game ad break.
  Product adBreakReward;
  /// Kept in the data; no rule reads it.
  engine::Vector2Int size{10, 10};
  std::vector<SortingOrderItem> sortingOrders;
  std::vector<PackShowSetting> packShowAfterInitGame;
  /// The day-event keys that may run.
  std::vector<int> existEvents;
  std::vector<EventDescriptor> events;
  /// Sound key (value) and vibration kind (value2).
  std::vector<IntInt> soundVibrates;
  /// An editor test value; nothing reads it.
  int testShow = 0;

  const CustomDailyGift* GetCustomDailyGift(int key) const;
  const SortingOrderItem* GetSortingOrder(int key) const;
  /// (order, sorting-layer value of the layer) of the first item with the key; (0, 0) when none.
  engine::Vector2Int GetSortingOrderData(int key) const;
  /// The daily quest of the key is Complete.
  bool IsQuestFinish(int key) const;
  /// Some daily quest is Complete.
  bool AnyDailyQuestFinish() const;
  /// Writes the whole asset as JSON to the log.
  void PrintJson() const;

  /// The longest wait a setting may put before play goes on (seconds): far above any tuned one, short enough that a
  /// bad value cannot stall the game.
  static constexpr float kMaxDelaySeconds = 10.0f;
  /// The shortest input delay after which input starts by itself (seconds).
  static constexpr float kMinDelayStartInput = 0.05f;

  /// The first problem a remote text or the shipped file must not bring (a negative amount, a delay outside
  /// [0, kMaxDelaySeconds], or an input delay below kMinDelayStartInput, which would leave the board untouchable),
  /// or empty.
  std::string CheckValues() const;

  TOVAN_RECORD(GameSetting, time, showBannerCondition, dailyQuestItems, achievementItems, dailyCheckInRewards,
               onlineRewards, customDailyGifts, moveSpeed, moveEase, openTimesToOfferShow, playTimesToOfferShow,
               adBreakReward, size, sortingOrders, packShowAfterInitGame, existEvents, events, soundVibrates, testShow)
};

}  // namespace tovan
