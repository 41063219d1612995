// ReactivePlayerWeeklyData: the week reset at load.
#include "kernel/data/ReactivePlayerWeeklyData.h"

#include "common/extensions/DateExtensions.h"
#include "kernel/data/RecordFile.h"
#include "platform/storage/PlayerPrefs.h"

namespace tovan {

std::string ReactivePlayerWeeklyData::FilePath() { return RecordFile::PathOf(kFileName); }

void ReactivePlayerWeeklyData::DeleteFile() { engine::Files::Delete(FilePath()); }

int ReactivePlayerWeeklyData::LastEpochWeek() { return engine::PlayerPrefs::GetInt(kLastEpochWeekKey, 0); }

void ReactivePlayerWeeklyData::SetLastEpochWeek(int week) { engine::PlayerPrefs::SetInt(kLastEpochWeekKey, week); }

bool ReactivePlayerWeeklyData::IsNewWeek() {
  return !engine::Files::Exists(FilePath()) || TovanExtensions::GetEpochWeek() != LastEpochWeek();
}

ReactivePlayerWeeklyData ReactivePlayerWeeklyData::Load() {
  std::optional<ReactivePlayerWeeklyData> record =
      IsNewWeek() ? std::nullopt : RecordFile::Read<ReactivePlayerWeeklyData>(FilePath());
  if (record) {
    record->Validate();
    return std::move(*record);
  }
  SetLastEpochWeek(TovanExtensions::GetEpochWeek());
  ReactivePlayerWeeklyData fresh;
  fresh.Validate();
  // Written now: without the file the next launch would count a new week and reset the weekly limits.
  fresh.Save();
  return fresh;
}

void ReactivePlayerWeeklyData::Save() const { RecordFile::Write(FilePath(), *this); }

}  // namespace tovan
