// ReactivePlayerWeeklyData: the week reset at load.
#include "kernel/data/ReactivePlayerWeeklyData.h"

#include "common/extensions/DateExtensions.h"
#include "kernel/data/ProgressSaves.h"
#include "kernel/data/RecordFile.h"
#include "platform/storage/PlayerPrefs.h"

namespace tovan {

// Keeps the week-scoped record and starts a fresh one when the stored week number differs from the
// present one, or the file is missing or cannot be read. The week is tested in Load, after
// recovery, since the test looks at the file and the stored mark.
std::string ReactivePlayerWeeklyData::FilePath() { return RecordFile::PathOf(kFileName); }

void ReactivePlayerWeeklyData::DeleteFile() { engine::Files::Delete(FilePath()); }

int ReactivePlayerWeeklyData::LastEpochWeek() { return engine::PlayerPrefs::GetInt(kLastEpochWeekKey, 0); }

void ReactivePlayerWeeklyData::SetLastEpochWeek(int week) { ProgressSaves::SetMark(kLastEpochWeekKey, week); }

bool ReactivePlayerWeeklyData::IsNewWeek() {
  return !RecordFile::Exists(FilePath()) || TovanExtensions::GetEpochWeek() != LastEpochWeek();
}

ReactivePlayerWeeklyData ReactivePlayerWeeklyData::Load() {
  ProgressSaves::Recover();
  // In a new week the old file is not even read; a failed read takes the same path to a fresh
  // record.
  std::optional<ReactivePlayerWeeklyData> record =
      IsNewWeek() ? std::nullopt : RecordFile::Read<ReactivePlayerWeeklyData>(FilePath());
  if (record) {
    record->Validate();
    return std::move(*record);
  }
  // Without this mark the next load would see a new week again and drop the counters.
  SetLastEpochWeek(TovanExtensions::GetEpochWeek());
  ReactivePlayerWeeklyData fresh;
  fresh.Validate();
  return fresh;
}

void ReactivePlayerWeeklyData::Save() const {
  if (ProgressSaves::IsLive(*this)) {
    ProgressSaves::Changed(*this);
    return;
  }
  RecordFile::Write(FilePath(), *this);
}

}  // namespace tovan
