// Clock: the system clock, the fixed clock for tests and the frame loop, and time-zone conversion.
#include "platform/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <time.h>

#include "platform/engine/Statics.h"

namespace engine {
namespace {

struct ClockState {
  bool fixed = false;
  std::int64_t fixedUtcTicks = 0;
  /// The part of a tick that Advance could not apply yet, in [0, 1).
  double carriedTicks = 0.0;
  bool fixedZone = false;
  std::int64_t zoneOffsetTicks = 0;
};

constinit ClockState state;

const StaticReset resetClock([] { state = ClockState{}; });

std::int64_t ClampTicks(std::int64_t ticks) {
  return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

std::int64_t SystemUtcTicks() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::UnixEpochTicks + sinceEpoch.count();
}

/// The zone's offset, in ticks, at a UTC instant.
std::int64_t OffsetAtUtc(std::int64_t utcTicks) {
  if (state.fixedZone) return state.zoneOffsetTicks;
  const std::int64_t unixTicks = utcTicks - DateTime::UnixEpochTicks;
  std::int64_t seconds = unixTicks / TimeSpan::TicksPerSecond;
  if (unixTicks % TimeSpan::TicksPerSecond < 0) --seconds;
  const auto instant = static_cast<std::time_t>(seconds);
  std::tm fields{};
  // tzset makes a changed TZ take effect; localtime_r alone need not look again.
  tzset();
  if (localtime_r(&instant, &fields) == nullptr) return 0;
  const std::int64_t localSeconds =
      DateTime::DaysFromCivil(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday) * 86400 +
      fields.tm_hour * 3600 + fields.tm_min * 60 + fields.tm_sec;
  return (localSeconds - seconds) * TimeSpan::TicksPerSecond;
}

std::int64_t CurrentUtcTicks() { return state.fixed ? state.fixedUtcTicks : SystemUtcTicks(); }

}  // namespace

DateTime Clock::Now() { return ToLocal(UtcNow()); }

DateTime Clock::UtcNow() { return DateTime(CurrentUtcTicks(), DateTimeKind::Utc); }

TimeSpan Clock::UtcOffset() { return TimeSpan(OffsetAtUtc(CurrentUtcTicks())); }

void Clock::SetNow(DateTime local) {
  if (local.Kind() == DateTimeKind::Utc) {
    SetUtcNow(local);
    return;
  }
  SetUtcNow(ToUtc(local));
}

void Clock::SetUtcNow(DateTime utc) {
  state.fixed = true;
  state.fixedUtcTicks = utc.Ticks();
  state.carriedTicks = 0.0;
}

void Clock::Advance(double seconds) {
  if (!state.fixed || !std::isfinite(seconds)) return;
  const double ticks = seconds * static_cast<double>(TimeSpan::TicksPerSecond) + state.carriedTicks;
  const double whole = std::floor(ticks);
  state.carriedTicks = ticks - whole;
  if (whole >= static_cast<double>(DateTime::MaxTicks)) {
    state.fixedUtcTicks = DateTime::MaxTicks;
  } else if (whole <= -static_cast<double>(DateTime::MaxTicks)) {
    state.fixedUtcTicks = 0;
  } else {
    state.fixedUtcTicks = ClampTicks(state.fixedUtcTicks + static_cast<std::int64_t>(whole));
  }
}

void Clock::UseSystemClock() {
  state.fixed = false;
  state.carriedTicks = 0.0;
}

bool Clock::IsFixed() { return state.fixed; }

void Clock::SetUtcOffset(TimeSpan offset) {
  state.fixedZone = true;
  state.zoneOffsetTicks = offset.Ticks();
}

void Clock::UseSystemTimeZone() { state.fixedZone = false; }

DateTime Clock::ToLocal(DateTime utc) {
  if (utc.Kind() == DateTimeKind::Local) return utc;
  return DateTime(ClampTicks(utc.Ticks() + OffsetAtUtc(utc.Ticks())), DateTimeKind::Local);
}

DateTime Clock::ToUtc(DateTime local) {
  if (local.Kind() == DateTimeKind::Utc) return local;
  const std::int64_t ticks = local.Ticks();
  // The offsets a day before and after; they differ only near a change of the zone's rules.
  const std::int64_t before = OffsetAtUtc(ClampTicks(ticks - TimeSpan::TicksPerDay));
  const std::int64_t after = OffsetAtUtc(ClampTicks(ticks + TimeSpan::TicksPerDay));
  const std::int64_t withBefore = ClampTicks(ticks - before);
  if (before == after) return DateTime(withBefore, DateTimeKind::Utc);
  const std::int64_t withAfter = ClampTicks(ticks - after);
  const bool beforeFits = OffsetAtUtc(withBefore) == before;
  const bool afterFits = OffsetAtUtc(withAfter) == after;
  std::int64_t utc = withBefore;  // neither fits: a skipped local time, read with the offset from before the skip
  if (beforeFits && afterFits) {
    utc = std::max(withBefore, withAfter);  // the local time happened twice: the later instant
  } else if (afterFits) {
    utc = withAfter;
  }
  return DateTime(utc, DateTimeKind::Utc);
}

}  // namespace engine
