// Fwd: forward declarations of the core platform types (log, type identity, text, enums, random, time).
#pragma once

#include <cstdint>

namespace engine {

class Clock;
class DateTime;
class Debug;
class EnumFamilies;
class EnumFamily;
class Guard;
class Random;
class RandomAlgorithm;
class RandomGenerator;
class TimeSpan;
class Type;
enum class DateTimeKind : std::uint8_t;
enum class DayOfWeek : int;
struct EnumEntry;
struct EnumInfo;
struct EnumMember;
struct FormatArg;
struct LogEntry;
struct RandomState;

}  // namespace engine
