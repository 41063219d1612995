// GameSetting: lookups by key, the level and banner rules, quest completion and the value checks of a remote text.
#include "kernel/settings/GameSetting.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "model/ProductChecks.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/render/SortingLayer.h"

namespace tovan {

// Answers rule questions from the asset's data and checks the values a remote text brings. Lookups
// by key scan a list in order, so the first of several equal keys wins, and their pointers lead
// into the asset's own vectors. The rule switches throw on a kind they do not handle.
// CheckValues() decides whether BaseRemoteDatabase accepts a text: any non-empty answer refuses
// it.
bool ShowBannerCondition::Valid(int tutorialStepValue, int levelValue) const {
  // The setting stands on the left: with the default -1, a player at step 2 fails (-1 >= 2 is
  // false) and a player at step -1 passes.
  const auto tutorialDone = [&] { return tutorialStep >= tutorialStepValue; };
  // A lambda, so the remote-backed level is read only when the rule needs it; TutorialAndLevel
  // skips it while the tutorial test fails.
  const auto levelReached = [&] { return levelValue >= levelCondition.Value(); };
  switch (conditionEnum) {
    case ShowBannerConditionEnum::None:
      return true;
    case ShowBannerConditionEnum::TutorialStep:
      return tutorialDone();
    case ShowBannerConditionEnum::Level:
      return levelReached();
    case ShowBannerConditionEnum::TutorialAndLevel:
      return tutorialDone() && levelReached();
    case ShowBannerConditionEnum::TutorialOrLevel:
      return tutorialDone() || levelReached();
    default:
      throw std::out_of_range(engine::Format("conditionEnum: {0} is not evaluated here", conditionEnum));
  }
}

bool LevelConditionCheck::CheckCondition(LevelCondition check, int level) const {
  // With an empty list SpecificLevels accepts no level and ExceptSpecificLevels accepts every
  // level.
  const auto listed = [&] { return std::find(specifics.begin(), specifics.end(), level) != specifics.end(); };
  switch (check) {
    case LevelCondition::AfterLevel:
    case LevelCondition::EachLevel:
      return value >= level;
    case LevelCondition::EachLevelAfter:
      // Must come before the remainder, since % by zero is undefined. With value 3 and value2 5
      // the line below accepts 3, 8 and 13, and also -2, because levels under `value` are not
      // excluded.
      if (value2 == 0) return level == value;
      // In 64 bits: the difference of two ints, and INT_MIN % -1, would overflow in 32.
      return (static_cast<std::int64_t>(level) - value) % value2 == 0;
    case LevelCondition::SpecificLevels:
      return listed();
    case LevelCondition::ExceptSpecificLevels:
      return !listed();
    default:
      throw std::out_of_range(engine::Format("condition: no level rule {0}", check));
  }
}

const CustomDailyGift* GameSetting::GetCustomDailyGift(int key) const {
  for (const CustomDailyGift& gift : customDailyGifts) {
    if (gift.key == key) return &gift;
  }
  return nullptr;
}

const SortingOrderItem* GameSetting::GetSortingOrder(int key) const {
  for (const SortingOrderItem& item : sortingOrders) {
    if (item.key == key) return &item;
  }
  return nullptr;
}

engine::Vector2Int GameSetting::GetSortingOrderData(int key) const {
  const SortingOrderItem* item = GetSortingOrder(key);
  // An item with order 0 on a layer of value 0 gives the same answer; GetSortingOrder tells the
  // two apart by its null.
  if (!item) return {0, 0};
  return {item->order, engine::SortingLayer::GetLayerValueFromName(item->layer)};
}

// Looks at all quests with the key, not just the first, so one Complete quest among duplicates is
// enough.
bool GameSetting::IsQuestFinish(int key) const {
  return std::any_of(dailyQuestItems.begin(), dailyQuestItems.end(), [key](const DailyQuestItem& quest) {
    return quest.key == key && quest.GetCurrentState() == QuestState::Complete;
  });
}

bool GameSetting::AnyDailyQuestFinish() const {
  return std::any_of(dailyQuestItems.begin(), dailyQuestItems.end(),
                     [](const DailyQuestItem& quest) { return quest.GetCurrentState() == QuestState::Complete; });
}

void GameSetting::PrintJson() const { engine::Debug::Log(engine::ToJsonText(*this), this); }

std::string GameSetting::CheckValues() const {
  // Collects the results of all checks, and the order of the calls below decides which problem is
  // reported first.
  ProductChecks checks;
  checks.Within("time.delayStartGame", time.delayStartGame, 0.0f, kMaxDelaySeconds);
  checks.Within("time.delayStartInput", time.delayStartInput, kMinDelayStartInput, kMaxDelaySeconds);
  for (std::size_t i = 0; i < packShowAfterInitGame.size(); ++i) {
    // The index goes into the name, as in packShowAfterInitGame[2].delayCheck, so the logged
    // refusal points at the exact entry.
    checks.Within(engine::Format("packShowAfterInitGame[{0}].delayCheck", i), packShowAfterInitGame[i].delayCheck, 0.0f,
                  kMaxDelaySeconds);
  }
  for (std::size_t i = 0; i < dailyQuestItems.size(); ++i) {
    checks.Amount(engine::Format("dailyQuestItems[{0}].reward", i), dailyQuestItems[i].reward);
  }
  for (std::size_t i = 0; i < achievementItems.size(); ++i) {
    checks.Amounts(engine::Format("achievementItems[{0}].rewards", i), achievementItems[i].rewards);
  }
  checks.Amounts("dailyCheckInRewards", dailyCheckInRewards);
  checks.Amounts("onlineRewards", onlineRewards);
  for (std::size_t i = 0; i < customDailyGifts.size(); ++i) {
    checks.Amounts(engine::Format("customDailyGifts[{0}].rewards", i), customDailyGifts[i].rewards);
  }
  checks.Amount("adBreakReward", adBreakReward);
  for (std::size_t i = 0; i < events.size(); ++i) {
    checks.Amounts(engine::Format("events[{0}].rewards", i), events[i].rewards);
  }
  return checks.First();
}

}  // namespace tovan
