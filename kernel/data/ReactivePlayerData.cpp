// ReactivePlayerData: loading and saving the player file, claims by product kind, affordability, stock counters,
// the new day and the time ticks.
#include "kernel/data/ReactivePlayerData.h"

#include <stdexcept>

#include "common/extensions/DateExtensions.h"
#include "common/math/ClampToInt.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ProgressSaves.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerWeeklyData.h"
#include "kernel/data/RecordFile.h"
#include "kernel/events/SubjectController.h"
#include "kernel/shop/ShopDatabase.h"
#include "kernel/shop/ShopPrice.h"
#include "kernel/view/BaseFrameworkView.h"
#include "model/GameHooks.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan {
namespace {

// Loads, checks and saves the player's lasting record, and handles grants, spends and price tests
// by product kind. Load reads the file, applies field fallbacks and then validates, since both
// later steps need the stored play counts. Claim runs Grant and then reports the change to
// ProgressSaves; counters kept in the day or week record are changed there and reported for that
// record. The save switch is shared by all instances. CustomDateTime mirrors customTimeTick, so
// each write to a tick must be followed by RefreshDateTime, or IsInRange tests the old time.
bool& IgnoreSaveSwitch() { return detail::ResettableFlag<struct PlayerIgnoreSaveTag>(); }

std::int64_t NowTicks() { return engine::Clock::Now().Ticks(); }

// A tick is 100 ns, so 30 seconds add 300,000,000 to the count.
std::int64_t TicksAfter(std::int64_t ticks, double seconds) {
  return engine::DateTime(ticks).AddSeconds(seconds).Ticks();
}

/// One log line naming the file and the field, for a stored value that is in its type's range but not the field's.
void LogReplaced(std::string_view field, int stored, std::string_view allowed, int replacement) {
  engine::Debug::LogError(engine::Format("tovan : {0}: {1} {2} is outside {3}; it reads as {4}",
                                         ReactivePlayerData::kFileName, field, stored, allowed, replacement));
}

/// The furthest level played: the highest level index with a play count, or 0 when none is stored.
int LastLevelPlayed(const IntegerSerializableDictionary& levelPlayTimes) {
  int last = 0;
  for (int key : levelPlayTimes.keys) {
    // Keys 0, 3 and 7 give 7. Negative keys cannot beat the starting 0, and keys above the limit
    // are passed over, so the result is itself a valid level index.
    if (key > last && key <= ReactivePlayerData::kMaxLevelIndex) last = key;
  }
  return last;
}

// The record that keeps the stock counters of that type has changed.
void MarkStockRecord(StockType stock, const ReactivePlayerData& player) {
  if (stock == StockType::Daily) {
    ProgressSaves::Changed(BaseFrameworkView::DailyData());
  } else if (stock == StockType::Weekly) {
    ProgressSaves::Changed(BaseFrameworkView::WeeklyData());
  } else {
    ProgressSaves::Changed(player);
  }
}

}  // namespace

ReactivePlayerData::ReactivePlayerData() { skinUnlockedList.Set(0, 0); }

std::string ReactivePlayerData::FilePath() { return RecordFile::PathOf(kFileName); }

void ReactivePlayerData::DeleteFile() { engine::Files::Delete(FilePath()); }

ReactivePlayerData ReactivePlayerData::Load() {
  ProgressSaves::Recover();
  engine::JsonFallbacks fallbacks;
  std::optional<ReactivePlayerData> record = RecordFile::Read<ReactivePlayerData>(FilePath(), fallbacks);
  if (!record) record.emplace();
  // Applied once the whole record is read, because the level's fallback looks through
  // levelPlayTimes, and before Validate, which then checks the replaced values too.
  for (const engine::JsonFieldFallback& fallback : fallbacks) record->ApplyFallback(fallback);
  record->Validate();
  return std::move(*record);
}

void ReactivePlayerData::ApplyFallback(const engine::JsonFieldFallback& fallback) {
  // A level index that is no number of levels reads as the last level played, as one outside the list does.
  if (fallback.field == "currentLevel.value") {
    const int last = LastLevelPlayed(levelPlayTimes);
    currentLevel.SetValue(last);
    RecordFile::LogFallback(FilePath(), fallback, std::to_string(last));
    return;
  }
  // Other fields already hold their default after the read, so only the log line is left to do.
  RecordFile::LogFallback(FilePath(), fallback, "its default");
}

bool ReactivePlayerData::Save() const {
  if (ProgressSaves::IsLive(*this)) {
    ProgressSaves::Changed(*this);
    // False here can mean that the change is still waiting for its write, not that it was lost.
    return !IgnoreSave() && ProgressSaves::IsSaved();
  }
  // Either switch is enough to stop the write: the one shared by all instances or the record's
  // own.
  if (IgnoreSaveSwitch() || IgnoreSave()) return false;
  engine::Debug::Log("SaveReactivePlayerData");
  return RecordFile::Write(FilePath(), *this);
}

void ReactivePlayerData::Validate() {
  BaseLoadReactiveData::Validate();
  ValidateRanges();
  // Only a short list is lengthened, with zero ticks. A longer one is kept whole, and the index
  // checks follow its real size.
  if (customTimeTick.size() < kTimeTickCount) customTimeTick.resize(kTimeTickCount);
  // Emptied first, so that validating twice does not append a second set of date-times.
  CustomDateTime.clear();
  for (std::int64_t tick : customTimeTick) CustomDateTime.emplace_back(tick);
  // A stored step 5 becomes 0, while -1 stays, which marks the tutorial as finished.
  if (tutorialStep >= 0) tutorialStep = 0;
}

void ReactivePlayerData::ValidateRanges() {
  if (const int level = CurrentLevel(); level < 0 || level > kMaxLevelIndex) {
    // A stored level of -5 with play counts up to level 12 becomes 12, so the player keeps their
    // place instead of starting over.
    const int last = LastLevelPlayed(levelPlayTimes);
    LogReplaced("currentLevel", level, "0.." + std::to_string(kMaxLevelIndex), last);
    currentLevel.SetValue(last);
  }
  // Pairs each balance with the name used in the log. A balance left out of this table keeps a
  // negative stored value.
  const std::pair<std::string_view, IntReactiveProperty*> balances[] = {
      {"gold", &gold}, {"gem", &gem}, {"medal", &medal}, {"spin", &spin}, {"energy", &energy}};
  for (const auto& [field, balance] : balances) {
    // Zero is valid; a stored -40 is logged and set to 0.
    if (balance->Value() >= 0) continue;
    LogReplaced(field, balance->Value(), "0 and above", 0);
    balance->SetValue(0);
  }
}

// The bound is the list's current size, not kTimeTickCount. The caller's name goes into the log
// line, to show which operation was refused.
bool ReactivePlayerData::IsTimeTickIndex(int index, std::string_view caller) const {
  if (index >= 0 && static_cast<std::size_t>(index) < customTimeTick.size()) return true;
  // The size is cast to int before 1 is taken off, so an empty list prints -1 and not a huge
  // unsigned number.
  engine::Debug::LogError(engine::Format("tovan : {0}: time tick {1} is outside 0..{2}", caller, index,
                                         static_cast<int>(customTimeTick.size()) - 1));
  return false;
}

void ReactivePlayerData::RefreshDateTime(int index) {
  // The date-times are empty until Validate has run; the write is then skipped, and Validate
  // builds the entry from the tick. Callers must have checked the index, since customTimeTick is
  // read here without a test of its own.
  if (static_cast<std::size_t>(index) < CustomDateTime.size()) {
    CustomDateTime[static_cast<std::size_t>(index)] = engine::DateTime(customTimeTick[static_cast<std::size_t>(index)]);
  }
}

std::optional<ClaimedProduct> ReactivePlayerData::Claim(const Product& reward, bool logAchievement, bool isPreSave) {
  // No product handed back does not mean that nothing changed: a subscription sets its days and
  // still returns none. The change is therefore reported whatever the result.
  std::optional<ClaimedProduct> claimed = Grant(reward, logAchievement, isPreSave);
  // A grant or spend is progress, written by the end of the frame; a scratch copy is never the live record.
  ProgressSaves::Changed(*this);
  return claimed;
}

std::optional<ClaimedProduct> ReactivePlayerData::Grant(const Product& reward, bool logAchievement, bool isPreSave) {
  ClaimedProduct copy = reward.ConvertRandom();
  const int amount = reward.amount;
  const int index = reward.index;
  // A currency: spends feed their quest in the live records, never from a scratch copy.
  const auto currency = [&](IntReactiveProperty& balance, BaseQuestEnum spendQuest) {
    AddTo(balance, amount);
    // Spending 50 gold arrives as -50 and fills the quest by 50; a grant fills nothing.
    if (amount < 0 && logAchievement && !isPreSave) {
      // Widened before the sign is turned, because the lowest int has no positive counterpart:
      // -2147483648 becomes 2147483648 and is clamped to 2147483647.
      BaseFrameworkView::FillQuest(static_cast<int>(spendQuest), ClampToInt(-static_cast<std::int64_t>(amount)));
    }
    return copy;
  };
  switch (reward.quantity) {
    case Quantity::None:
      return copy;
    case Quantity::Gold:
      return currency(gold, BaseQuestEnum::SpendGold);
    case Quantity::Diamond:
      return currency(gem, BaseQuestEnum::SpendGem);
    case Quantity::Energy:
      // Energy, spin and medal have no spend quest, so they go straight to the balance.
      AddTo(energy, amount);
      return copy;
    case Quantity::Spin:
      AddTo(spin, amount);
      return copy;
    case Quantity::Medal:
      AddTo(medal, amount);
      return copy;
    case Quantity::Item:
      items.Add(index, amount);
      return copy;
    case Quantity::CustomProperty:
      if (!IsCustomPropertyIndex(index, "Claim")) return std::nullopt;
      AddTo(GetCustomProperty(index), amount);
      return copy;
    // Changes nothing in the record; the product is only handed back to the caller.
    case Quantity::CustomProduct:
      return copy;
    case Quantity::CustomDailyProperty: {
      ReactivePlayerDailyData& daily = BaseFrameworkView::DailyData();
      if (!daily.IsCustomPropertyIndex(index, "Claim")) return std::nullopt;
      AddTo(daily.GetCustomProperty(index), amount);
      // The counter lives in the day's record, which has to be reported here because Claim reports
      // the player's record alone.
      ProgressSaves::Changed(daily);
      return copy;
    }
    case Quantity::CustomTimeTick: {
      if (!IsTimeTickIndex(index, "Claim")) return std::nullopt;
      std::int64_t& tick = customTimeTick[static_cast<std::size_t>(index)];
      const std::int64_t now = NowTicks();
      // The amount is in seconds. A tick 60 seconds ahead extended by 30 ends 90 seconds from now;
      // one already past ends 30 seconds from now, so elapsed time is not charged against the
      // grant.
      tick = TicksAfter(tick < now ? now : tick, amount);
      RefreshDateTime(index);
      return copy;
    }
    case Quantity::WatchAds:
    case Quantity::IapBuying:
    case Quantity::Free:
      // These kinds touch no balance and hand back nothing; IsAffordable accepts them at any
      // amount.
      return std::nullopt;
    case Quantity::Subscription: {
      const ShopDatabase* catalogue = Kernel::GetDatabase<ShopDatabase>();
      // A missing catalogue and an unknown index both end as a null item and are refused before
      // any days are set.
      const SubscriptionItem* item = catalogue ? catalogue->GetSubscription(index) : nullptr;
      if (!item) {
        engine::Debug::LogError(engine::Format("tovan : no subscription item {0} in the shop catalogue", index));
        return std::nullopt;
      }
      if (item->activeDays <= 0) engine::Debug::LogError("active days cannot be zero", catalogue);
      // Set replaces the days left and does not add to them: with 5 left and a 30-day item, the
      // result is 30.
      subscription.Set(index, item->activeDays);
      if (!isPreSave) SubjectController::SubscriptionActivated().OnNext(index);
      return std::nullopt;
    }
    case Quantity::Achievement:
      achievementChecker.Add(index, amount);
      return copy;
    case Quantity::Quest:
      // The mark goes into the live day record, so a claim on a scratch copy must not set it.
      if (!isPreSave) {
        ReactivePlayerDailyData& daily = BaseFrameworkView::DailyData();
        daily.dailyQuestChecker.Set(index, true);
        ProgressSaves::Changed(daily);
      }
      return copy;
    case Quantity::SystemAction:
      if (!isPreSave) SubjectController::ProductSystemActionEvent().OnNext(ProductAction::FromProduct(reward));
      return std::nullopt;
    case Quantity::GameAction:
      if (!isPreSave) SubjectController::ProductGameActionEvent().OnNext(ProductAction::FromProduct(reward));
      return std::nullopt;
    case Quantity::SystemGameAction:
      // The product's index serves as the event number. Unlike the two action kinds above, this
      // one hands the product back.
      if (!isPreSave) SubjectController::OnNext(static_cast<GameActionEvent>(index));
      return copy;
    case Quantity::TutorialSkip:
      // Index 0 moves the step kept in this record; any other index is left to the game's hook.
      if (index == 0) {
        tutorialStep = ClampedAdd(tutorialStep, amount);
      } else if (!isPreSave) {
        // Without a game controller there is no tutorial to skip.
        if (const auto& skipTutorial = GameHooks::Current().skipTutorial) skipTutorial(index, amount);
      }
      return copy;
    default:
      engine::Debug::LogError("Not define claim for this reward" + engine::EnumName(reward.quantity));
      // An unknown kind is logged and changes nothing, yet its product is still handed back.
      return copy;
  }
}

std::vector<ClaimedProduct> ReactivePlayerData::Claim(std::span<const Product> rewards) {
  std::vector<ClaimedProduct> claimed;
  for (const Product& reward : rewards) {
    // Products that hand back nothing leave no entry, so the result can be shorter than the input
    // and positions need not match.
    if (std::optional<ClaimedProduct> product = Claim(reward, true, false)) claimed.push_back(*product);
  }
  return claimed;
}

bool ReactivePlayerData::IsAffordable(const Product& price) {
  const int amount = price.amount;
  switch (price.quantity) {
    case Quantity::Gold:
      // The exact amount is enough: a price of 100 passes with 100 gold and fails with 99.
      return gold.Value() >= amount;
    case Quantity::Diamond:
      return gem.Value() >= amount;
    case Quantity::Energy:
      return energy.Value() >= amount;
    case Quantity::Spin:
      return spin.Value() >= amount;
    case Quantity::Medal:
      return medal.Value() >= amount;
    case Quantity::Item:
      return items[price.index] >= amount;
    case Quantity::CustomProperty:
      // The index test must stay on the left: it stops a bad index from reaching
      // GetCustomProperty.
      return IsCustomPropertyIndex(price.index, "IsAffordable") && GetCustomProperty(price.index).Value() >= amount;
    case Quantity::CustomDailyProperty: {
      ReactivePlayerDailyData& daily = BaseFrameworkView::DailyData();
      return daily.IsCustomPropertyIndex(price.index, "IsAffordable") &&
             daily.GetCustomProperty(price.index).Value() >= amount;
    }
    case Quantity::CustomProduct:
    case Quantity::WatchAds:
    case Quantity::IapBuying:
    case Quantity::Achievement:
    case Quantity::Quest:
    case Quantity::Free:
    case Quantity::SystemAction:
    case Quantity::GameAction:
    case Quantity::SystemGameAction:
    case Quantity::TutorialSkip:
      // No balance stands behind these kinds, so the answer is yes without a look at the amount.
      return true;
    case Quantity::Subscription:
    case Quantity::None:
      // Refused silently, unlike the kinds below, which are logged. CustomTimeTick is one that
      // falls through to the default.
      return false;
    default:
      // A purchase must not end in an exception: such a price is simply never affordable.
      engine::Debug::LogError(
          engine::Format("tovan : IsAffordable: a {0} price ({1}) has no rule; it is not affordable",
                         engine::EnumName(price.quantity), static_cast<int>(price.quantity)));
      return false;
  }
}

void ReactivePlayerData::FillShopPriceStock(const ShopPrice& shopItem, int amount) {
  IntegerSerializableDictionary* counters = nullptr;
  switch (shopItem.priceKey.stockType) {
    case StockType::Daily:
      counters = &BaseFrameworkView::DailyData().shopPriceStock;
      break;
    case StockType::LifeTime:
      counters = &shopPriceStockLifeTime;
      break;
    case StockType::Weekly:
      counters = &BaseFrameworkView::WeeklyData().shopPriceStock;
      break;
    case StockType::None:
    case StockType::Custom:
      // Without a counter there is nothing to raise, so neither the mark nor the stock event
      // follows.
      return;
    default:
      throw std::out_of_range(engine::Format("tovan : FillShopPriceStock: a {0} price has no stock counter to fill",
                                             shopItem.priceKey.stockType));
  }
  counters->Add(shopItem.priceKey.key, amount);
  // Marked once raised: a mark between frames writes at once, and must write the raised counter.
  MarkStockRecord(shopItem.priceKey.stockType, *this);
  // Published last, so that listeners read the raised counter.
  SubjectController::ShopPriceStockChangedEvent().OnNext(true);
}

// Moves by one step per call, however many calendar days have passed: the first load after five
// days away adds 1 to days and takes 1 from each subscription.
void ReactivePlayerData::OnNewDay() {
  epochDate = TovanExtensions::GetEpochDate();
  days = ClampedAdd(days, 1);
  // Progress moves only if the gift was taken: 3 becomes 4 after a claim and stays 3 after a day
  // without one, so the same gift waits.
  if (dailyGiftChecked) {
    dailyGiftChecked = false;
    dailyGiftProgress = ClampedAdd(dailyGiftProgress, 1);
  }
  // In place and without notification: views read the days left when they next look.
  for (int& daysLeft : subscription.items) daysLeft = ClampedAdd(daysLeft, -1);
  ProgressSaves::Changed(*this);
}

void ReactivePlayerData::AddCustomTimeTickFromNow(int key, int seconds) {
  if (!IsTimeTickIndex(key, "AddCustomTimeTickFromNow")) return;
  // Counts from now and overwrites the tick, where a CustomTimeTick grant extends one that is
  // still running.
  customTimeTick[static_cast<std::size_t>(key)] = TicksAfter(NowTicks(), seconds);
  RefreshDateTime(key);
  Save();
}

bool ReactivePlayerData::IsInRange(int timeTickKey) const {
  // The second test covers a record whose date-times have not been built by Validate yet.
  if (!IsTimeTickIndex(timeTickKey, "IsInRange") || static_cast<std::size_t>(timeTickKey) >= CustomDateTime.size()) {
    return false;
  }
  // Strictly later: a tick equal to the present moment has already ended.
  return CustomDateTime[static_cast<std::size_t>(timeTickKey)] > engine::Clock::Now();
}

std::string ReactivePlayerData::DisplayCurrentLevel() const {
  // Level index 0 is shown as "1"; the clamped sum cannot overflow.
  return engine::ToString(ClampedAdd(currentLevel.Value(), 1));
}

void ReactivePlayerData::IgnoreSaveUntilTurnOn() {
  // Every reward shown before it is granted holds the saves: a normal event, so information, not an error.
  engine::Debug::Log("IgnoreSaveUntilTurnOn");
  IgnoreSaveSwitch() = true;
}

void ReactivePlayerData::CheckAndTurnOnSave() {
  if (!IgnoreSaveSwitch()) return;
  // Lifted before the change is reported, so that a write made at once does not find the switch
  // still set.
  TurnOnSave();
  ProgressSaves::Changed(*this);
}

void ReactivePlayerData::TurnOnSave() { IgnoreSaveSwitch() = false; }

bool ReactivePlayerData::IsIgnoringSave() { return IgnoreSaveSwitch(); }

}  // namespace tovan
