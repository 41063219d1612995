// SimulatedCalendar: the headless game's calendar: a fixed first morning that moves with the frames, and the days a
// level range is spread over (--days).
#pragma once

#include "platform/core/DateTime.h"

namespace tovan::host {

/// The headless game's first instant: Monday 5 January 2026, 09:00 UTC.
inline constexpr engine::DateTime kSimulatedCalendarStart{639'032'004'000'000'000, engine::DateTimeKind::Utc};

class SimulatedCalendar {
 public:
  /// Fixes engine::Clock at kSimulatedCalendarStart on a device in UTC: from there it moves with the frames (and with a
  /// day change), so that a run repeats itself whatever the machine's clock and time zone. A morning, so that a run of
  /// a day's levels never reaches midnight by itself. Over a folder whose last day reset is on or after that day, the
  /// calendar goes on the morning after it. Reads the preferences: call it once the data folder is set.
  static void Start();

  /// `levels` levels spread over `days` days as evenly as whole levels go: level i (from 0) is played on day
  /// floor(i * days / levels), so 30 levels over 7 days play 5, 4, 4, 5, 4, 4 and 4 a day. With more days than
  /// levels some days pass without a level.
  SimulatedCalendar(int levels, int days);

  /// The day (from 0) the level `index` (from 0) is played on.
  int DayOf(int index) const;
  /// The level after the `played`-th of the range is played on a later day (the last level has none after it).
  bool NewDayAfter(int played) const;
  /// After the `played`-th level of the range ended: moves the clock on by the whole days to the next level's day
  /// (none after the last level).
  void AfterLevel(int played) const;

 private:
  int _levels;
  int _days;
};

}  // namespace tovan::host
