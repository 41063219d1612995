// DateExtensions: day and week arithmetic on the device's local calendar.
#include "common/extensions/DateExtensions.h"

#include <stdexcept>

#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/storage/PlayerPrefs.h"

namespace tovan::TovanExtensions {
namespace {

// The reference instant in the same unconverted calendar as the dates it is subtracted from.
engine::TimeSpan SinceEpoch(engine::DateTime date) { return date - engine::DateTime(engine::DateTime::UnixEpochTicks); }

}  // namespace

int GetEpochDate() { return GetEpochDate(engine::Clock::Now().Date()); }

int GetEpochDate(engine::DateTime date) {
  // TimeSpan::Days truncates toward zero, as the day count must.
  return SinceEpoch(date).Days();
}

int GetEpochDayOfYear() { return engine::Clock::Now().DayOfYear() + engine::PlayerPrefs::GetInt(kEpochDayAddKey, 0); }

int GetEpochDayOfYear(int m, int d) {
  constexpr int kYear = 2023;
  if (m < 1 || m > 12 || d < 1 || d > engine::DateTime::DaysInMonth(kYear, m)) {
    throw std::invalid_argument(engine::Format("{0}-{1} is not a date of {2}", m, d, kYear));
  }
  return engine::DateTime(kYear, m, d).DayOfYear();
}

int GetEpochWeek() { return engine::WeekOfYear(engine::Clock::Now()); }

engine::DateTime StartOfWeek(engine::DateTime dateTime) {
  const int weekday = static_cast<int>(dateTime.DayOfWeek());
  const int back = weekday == 0 ? 6 : weekday - 1;
  return dateTime.AddDays(-back).Date();
}

engine::DateTime EndOfWeek(engine::DateTime dateTime) { return StartOfWeek(dateTime).AddDays(6); }

double TotalSeconds(engine::DateTime dateTime) { return SinceEpoch(dateTime).TotalSeconds(); }

}  // namespace tovan::TovanExtensions
