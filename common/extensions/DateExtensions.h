// DateExtensions: day counts since 1970, days of the year and weeks, the calendar the daily and weekly resets, day
// events and offers count by. Dates are taken as the device shows them, without time-zone conversion.
#pragma once

#include <string>

#include "platform/core/DateTime.h"

namespace tovan::TovanExtensions {

/// The developer day offset that only GetEpochDayOfYear adds (absent means 0).
inline const std::string kEpochDayAddKey = "EpochDayAdd";

/// Days from 1970-01-01 to today's local date.
int GetEpochDate();
/// Whole days from 1970-01-01 00:00 to `date`, truncated toward zero (1969-12-31 12:00 gives 0).
int GetEpochDate(engine::DateTime date);
/// Today's local day of the year (1 to 366) plus the "EpochDayAdd" preference.
int GetEpochDayOfYear();
/// The day of the year of month `m`, day `d` in 2023; a day 2023 does not have is a std::invalid_argument.
int GetEpochDayOfYear(int m, int d);
/// The week of the year of the current local time (weeks start on Sunday; week 1 holds 1 January).
int GetEpochWeek();
/// Midnight at the start of the Monday on or before `dateTime`.
engine::DateTime StartOfWeek(engine::DateTime dateTime);
/// Midnight at the start of the Sunday that ends the week of `dateTime` (StartOfWeek plus 6 days).
engine::DateTime EndOfWeek(engine::DateTime dateTime);
/// Seconds, with fraction, from 1970-01-01 00:00 to `dateTime`.
double TotalSeconds(engine::DateTime dateTime);

}  // namespace tovan::TovanExtensions
