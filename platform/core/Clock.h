// Clock: the injectable wall clock (local and UTC now) and the time zone that converts between them.
#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"

namespace engine {

/// By default the clock reads the system clock and converts with the system's time zone (honouring TZ, daylight
/// saving included). Tests and the frame loop can fix it to an instant that then moves only by Advance, and can fix
/// the time zone to a constant offset. Statics::ResetAll goes back to the system clock and zone. Main thread only.
class Clock {
 public:
  /// The current local time (kind Local).
  static DateTime Now();
  /// The current UTC time (kind Utc).
  static DateTime UtcNow();
  /// Now() - UtcNow() at this instant (+01:00 in Berlin in winter).
  static TimeSpan UtcOffset();

  /// Fixes the clock so that Now() is `local` (a Utc-kind value is taken as UtcNow() instead). The instant is kept in
  /// UTC, so advancing across a daylight-saving change moves local time by the zone's rules. See ToUtc for local
  /// times that are skipped or repeated by such a change.
  static void SetNow(DateTime local);
  /// Fixes the clock so that UtcNow() is `utc` (its kind is not consulted).
  static void SetUtcNow(DateTime utc);
  /// Moves a fixed clock by `seconds` (kept to the tick, fractions of ticks carried over); the frame loop calls it
  /// each frame with the unscaled frame time, and with the time away when the app is left. Does nothing to the
  /// system clock.
  static void Advance(double seconds);
  static void UseSystemClock();
  static bool IsFixed();

  /// Replaces the system time zone with a constant offset (no daylight saving), for tests independent of TZ.
  static void SetUtcOffset(TimeSpan offset);
  static void UseSystemTimeZone();

  /// A UTC time (an unspecified kind is taken as UTC) as local time in the zone in use.
  static DateTime ToLocal(DateTime utc);
  /// A local time (an unspecified kind is taken as local) as UTC in the zone in use. A local time skipped by a
  /// change (02:30 when clocks jump from 02:00 to 03:00) is read with the offset before it, so it lands an hour later
  /// (03:30); a local time that happened twice (clocks going back) means the later instant.
  static DateTime ToUtc(DateTime local);
};

}  // namespace engine
