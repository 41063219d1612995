// SimulatedCalendar: the fixed clock of a headless run and its day plan.
#include "app/host/SimulatedCalendar.h"

#include <algorithm>

#include "common/extensions/DateExtensions.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "platform/core/Clock.h"
#include "platform/engine/Application.h"
#include "platform/storage/PlayerPrefs.h"

namespace tovan::host {

void SimulatedCalendar::Start() {
  engine::Clock::SetUtcOffset(engine::TimeSpan(0));
  engine::Clock::SetUtcNow(kSimulatedCalendarStart);
  // A folder played before goes on the morning after its last day: a calendar that started over would be a clock
  // set back, which starts no new day.
  if (engine::Application::persistentDataPath().empty()) return;
  const int lastDay = engine::PlayerPrefs::GetInt(tovan::ReactivePlayerDailyData::kLastEpochDateKey, 0);
  const int firstDay = tovan::TovanExtensions::GetEpochDate();
  if (lastDay >= firstDay) engine::Clock::Advance((lastDay - firstDay + 1) * 86400.0);
}

SimulatedCalendar::SimulatedCalendar(int levels, int days) : _levels(std::max(levels, 1)), _days(std::max(days, 1)) {}

int SimulatedCalendar::DayOf(int index) const {
  return static_cast<int>(static_cast<long long>(index) * _days / _levels);
}

bool SimulatedCalendar::NewDayAfter(int played) const {
  return played >= 1 && played < _levels && DayOf(played) != DayOf(played - 1);
}

void SimulatedCalendar::AfterLevel(int played) const {
  if (played < 1 || played >= _levels) return;
  const int days = DayOf(played) - DayOf(played - 1);
  engine::Clock::Advance(engine::TimeSpan(days, 0, 0, 0).TotalSeconds());
}

}  // namespace tovan::host
