// ReactivePlayerDailyData: the day reset at load and while running, and the quest bookkeeping of the day.
#include "kernel/data/ReactivePlayerDailyData.h"

#include <algorithm>
#include <utility>

#include "common/extensions/DateExtensions.h"
#include "kernel/core/Kernel.h"
#include "kernel/core/UIDebugLog.h"
#include "kernel/data/ProgressSaves.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactivePlayerWeeklyData.h"
#include "kernel/data/RecordFile.h"
#include "kernel/events/SubjectController.h"
#include "kernel/settings/GameSetting.h"
#include "kernel/view/BaseFrameworkView.h"
#include "model/GameHooks.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/engine/Statics.h"
#include "platform/storage/PlayerPrefs.h"

namespace tovan {

// Decides when a day has ended and gives the player an empty day-scoped record for the new one.
// Load and CheckNewDay follow the same path: ask IsNewDay, run the player's OnNewDay, store
// today's epoch day, then start empty. Load builds a new record, while CheckNewDay empties the one
// in use, so references to it stay valid. The preferences hold the state both paths share, and
// IsNewDay uses up the forced mark, so it is asked once per decision.
std::string ReactivePlayerDailyData::FilePath() { return RecordFile::PathOf(kFileName); }

void ReactivePlayerDailyData::DeleteFile() { engine::Files::Delete(FilePath()); }

bool ReactivePlayerDailyData::ForceNewDay() { return engine::PlayerPrefs::GetInt(kForceNewDayKey, 0) == 1; }

void ReactivePlayerDailyData::SetForceNewDay(bool value) { ProgressSaves::SetMark(kForceNewDayKey, value ? 1 : 0); }

// With a last reset on day 100, day 101 is new, day 100 is not, and day 99 is not and is logged. A
// missing stored day reads as 0.
bool ReactivePlayerDailyData::IsNewDay() {
  if (ForceNewDay()) {
    // Lowered before returning, so that one forced mark starts one new day and not another at the
    // next test.
    SetForceNewDay(false);
    return true;
  }
  if (!RecordFile::Exists(FilePath())) return true;
  const int today = TovanExtensions::GetEpochDate();
  const int lastReset = engine::PlayerPrefs::GetInt(kLastEpochDateKey, 0);
  // A clock set back must not hand out the day's gifts, quests, stock and ad rewards again: the stored day holds
  // until the calendar passes it.
  if (today < lastReset) LogClockBehindOnce(today, lastReset);
  return today > lastReset;
}

void ReactivePlayerDailyData::LogClockBehindOnce(int today, int lastReset) {
  static bool logged = false;
  static engine::StaticReset reset([] { logged = false; });
  // Reads the old flag and raises it in one step: the first call gets false and logs, later ones
  // get true and leave.
  if (std::exchange(logged, true)) return;
  engine::Debug::LogWarning(engine::Format(
      "tovan : the clock shows day {0}, before the day of the last daily reset ({1}); no new day starts until then",
      today, lastReset));
}

void ReactivePlayerDailyData::MarkToday() {
  ProgressSaves::SetMark(kLastEpochDateKey, TovanExtensions::GetEpochDate());
}

ReactivePlayerDailyData ReactivePlayerDailyData::Load() {
  // Recovery comes before IsNewDay, which looks at the day file and the stored marks.
  ProgressSaves::Recover();
  std::optional<ReactivePlayerDailyData> record =
      IsNewDay() ? std::nullopt : RecordFile::Read<ReactivePlayerDailyData>(FilePath());
  if (!record) {
    BaseFrameworkView::PlayerData().OnNewDay();
    MarkToday();
    record.emplace();
  }
  record->Validate();
  // The explicit move is needed because the optional's content is not a local variable; without it
  // the whole record would be copied.
  return std::move(*record);
}

void ReactivePlayerDailyData::Save() const {
  if (ProgressSaves::IsLive(*this)) {
    ProgressSaves::Changed(*this);
    return;
  }
  if (!IgnoreSave()) RecordFile::Write(FilePath(), *this);
  BaseFrameworkView::WeeklyData().Save();
}

void ReactivePlayerDailyData::CheckNewDay() {
  // One step: the day's mark, the player's new day and this record cleared.
  ProgressSaves::Batch step;
  // Changes of the ending day are reported before the test, while the record still holds them.
  Save();
  if (!IsNewDay()) return;
  BaseFrameworkView::PlayerData().OnNewDay();
  MarkToday();
  Clear();
  ProgressSaves::Changed(*this);
}

bool ReactivePlayerDailyData::FinishOnlineGift() const {
  const GameSetting* setting = Kernel::GetDatabase<GameSetting>();
  return setting && static_cast<std::size_t>(onlineGiftStep) >= setting->onlineRewards.size();
}

void ReactivePlayerDailyData::CheckQuestFinish(int key) {
  const GameSetting* setting = Kernel::GetDatabase<GameSetting>();
  if (!setting || !setting->IsQuestFinish(key)) return;
  // A key found here has been counted already, so repeated calls for a finished quest add nothing.
  if (std::find(checks.begin(), checks.end(), key) != checks.end()) return;
  // Recorded before FillQuest runs, so that a nested call for the same key would stop at the
  // search above.
  checks.push_back(key);
  BaseFrameworkView::FillQuest(static_cast<int>(BaseQuestEnum::CompleteQuest), 1);
}

void ReactivePlayerDailyData::Clear() {
  BaseReactiveData::Clear();
  gameControllerChecked = false;
  dailyGiftChecked = false;
  onlineGiftStep = 0;
  // Base pointers let maps of different value types share one loop. A new day-scoped map must join
  // this list, or CheckNewDay would carry its entries into the next day.
  for (BaseSerializableDictionary* map : std::initializer_list<BaseSerializableDictionary*>{
           &subscriptionTake, &dailyQuestData, &offerChecker, &offerBought, &dailyQuestChecker,
           &dailyQuestNewlyFinished, &adsRewardCounter, &adsRewardTaken, &adsTimeTick, &shopPriceStock,
           &offerPopupShowed, &gameChecker}) {
    map->ClearDict();
  }
  checks.clear();
  // Events go out after everything is emptied, so listeners read the new day's state.
  SubjectController::FireEventToUpdateAdsAndQuest();
  SubjectController::OnDailyDataReset().OnNext(true);
  UIDebugLog::Log("Clear " + engine::ShortTypeName(typeid(*this)), LogType::Service);
}

void ReactivePlayerDailyData::NewCustomPropertyList() {
  BaseReactiveData::NewCustomPropertyList();
  if (const auto& created = GameHooks::Current().onDailyDataCustomPropertyCreated) created(customPropertyList);
}

}  // namespace tovan
