// Format: composite items and the .NET numeric, TimeSpan, DateTime and enum format strings (invariant culture).
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "tests/platform/core/LogCapture.h"

namespace formattest {

// The two-byte type sets the hexadecimal width (Plum is "0004"), and the bits 1, 2 and 4 leave 8
// without a name, for the case where no flag matches.
TOVAN_ENUM(Fruit, std::int16_t, Apple = 1, Pear = 2, Plum = 4, AppleAndPear = Apple | Pear)

enum class Untabled { One = 1 };

// Stands for a type of the user's own whose ToString takes no format.
struct Coins {
  int amount;
  std::string ToString() const { return std::to_string(amount) + " coins"; }
};

// Its ToString receives the part after the colon, so one object can give two texts within one
// call.
struct Money {
  int cents;
  std::string ToString(std::string_view format) const {
    // The short form divides integers and drops the cents, 1250 / 100 = 12; any other format, the
    // plain {0} included, divides by 100.0 and gives "12.50".
    return format == "short" ? std::to_string(cents / 100) : engine::ToString(cents / 100.0, "F2");
  }
};

// An exception from an argument's ToString must not leave Format; it is treated like a malformed
// text, returned unchanged with one error.
struct Broken {
  std::string ToString() const { throw std::runtime_error("no text"); }
};

}  // namespace formattest

namespace engine {
namespace {

using coretest::LogCapture;
using formattest::Fruit;

struct Case {
  std::string actual;
  std::string expected;
};

// Every case must format to its expected text and log nothing.
void ExpectCases(const std::vector<Case>& cases, const LogCapture& log) {
  // The index in the message is the row's position counted from 0, as all rows share this one
  // expectation.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
  }
  // The log is read after all rows were formatted, so one stray message fails the whole table. The
  // condition keeps front() from being called on an empty list.
  EXPECT_TRUE(log.Entries().empty()) << (log.Entries().empty() ? "" : log.Entries().front().message);
}

TEST(Format, ComposesItemsInOrderLikeDotNet) {
  // The tutorial: items are {index[,alignment][:format]}, braces are doubled to be literal.
  EXPECT_EQ(Format("Level {0} of {1}: {2:D4} points", 3, 40, 7), "Level 3 of 40: 0007 points");
  // ToString takes the bare format, without index or braces.
  EXPECT_EQ(ToString(7, "D4"), "0007");
  EXPECT_EQ(Format("no items"), "no items");
}

// Hexadecimal shows the two's complement of the argument's own type, so -1 gives eight digits as
// an int, four as a std::int16_t and two as a std::int8_t. Precision in D counts digits without
// the sign: -5 with D2 is "-05".
TEST(Format, Integers) {
  // The capture must exist before the rows: their Format calls run while the list is being built,
  // before ExpectCases is entered.
  LogCapture log;
  // In custom formats each comma after the last digit divides by 1000, so "0,," turns 1234567890
  // into 1234.56789 and rounds to 1235. A negative section supplies its own sign, hence "(12)"
  // without a minus, and "#" prints nothing for zero. The currency literals are split in two
  // because a \x escape takes every hexadecimal digit after it: written together, \xA4 would
  // swallow the 1 of "1,234.00" or the 5 of "5)".
  ExpectCases(
      {
          {Format("{0:D4}", 7), "0007"},
          {Format("{0:D2}", -5), "-05"},
          {Format("{0:D}", 123), "123"},
          {Format("{0:d1}", 123), "123"},
          {Format("{0}", std::numeric_limits<int>::min()), "-2147483648"},
          {Format("{0}", std::numeric_limits<std::int64_t>::max()), "9223372036854775807"},
          {Format("{0}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
          {Format("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
          {Format("{0}", static_cast<std::uint8_t>(200)), "200"},
          {Format("{0}", static_cast<std::int8_t>(-100)), "-100"},
          {Format("{0:N0}", 1234567), "1,234,567"},
          {Format("{0:N}", 1234567), "1,234,567.00"},
          {Format("{0:N0}", -1234), "-1,234"},
          {Format("{0:N0}", 999), "999"},
          {Format("{0:X}", 255), "FF"},
          {Format("{0:x4}", 255), "00ff"},
          {Format("{0:X}", -1), "FFFFFFFF"},
          {Format("{0:X}", static_cast<std::int16_t>(-1)), "FFFF"},
          {Format("{0:X}", static_cast<std::int8_t>(-1)), "FF"},
          {Format("{0:X}", std::int64_t{-1}), "FFFFFFFFFFFFFFFF"},
          {Format("{0:X8}", 0xBEEFu), "0000BEEF"},
          {Format("{0:F2}", 5), "5.00"},
          {Format("{0:F0}", -5), "-5"},
          {Format("{0:E2}", 12345), "1.23E+004"},
          {Format("{0:e}", 12345), "1.234500e+004"},
          {Format("{0:G3}", 12345), "1.23E+04"},
          {Format("{0:G}", 12345), "12345"},
          {Format("{0:P0}", 1), "100 %"},
          {Format("{0:C}", 1234),
           "\xC2\xA4"
           "1,234.00"},
          {Format("{0:C0}", -5),
           "(\xC2\xA4"
           "5)"},
          {Format("{0:00}", 7), "07"},
          {Format("{0:000}", -7), "-007"},
          {Format("{0:#,##0}", 1234567), "1,234,567"},
          {Format("{0:#,##0}", 0), "0"},
          {Format("{0:#,##0}", -1234), "-1,234"},
          {Format("{0:#,#}", 1234567), "1,234,567"},
          {Format("{0:+0;-0;0}", 5), "+5"},
          {Format("{0:+0;-0;0}", -5), "-5"},
          {Format("{0:+0;-0;0}", 0), "0"},
          {Format("{0:0;(0)}", -12), "(12)"},
          {Format("{0:#}", 0), ""},
          {Format("{0:0,,}", 1234567890), "1235"},
          {Format("{0:'#'0}", 5), "#5"},
          {Format("{0:\\#0}", 5), "#5"},
          {Format("{0:abc}", 5), "abc"},
          {Format("{0:0 'pts'}", 12), "12 pts"},
      },
      log);
}

// Float and double need separate paths: widening 0.155f to double keeps a value just above 0.155,
// while the double literal lies just below it, so the same format gives "0.16" and "0.15".
TEST(Format, FloatingPointStandardFormats) {
  LogCapture log;
  // P multiplies by 100 before it rounds, so -0.1234 with P1 is -12.34 and then "-12.3 %". G3
  // turns to scientific form when the exponent reaches the precision (1234.5 has exponent 3) but
  // keeps 0.0001234 positional. Its exponent has at least two digits, that of E at least three.
  // Rounding may add a digit: 9.96 with F1 becomes "10.0".
  ExpectCases(
      {
          // Single precision matters: 0.155f is 0.15500000119..., the double 0.155 is 0.15499999999...
          {Format("{0:F2}", 2.345f), "2.35"},
          {Format("{0:F2}", 0.155f), "0.16"},
          {Format("{0:F2}", 0.155), "0.15"},
          // The exact binary value is rounded, half away from zero.
          {Format("{0:F0}", 2.5), "3"},
          {Format("{0:F0}", 0.5), "1"},
          {Format("{0:F0}", -2.5), "-3"},
          {Format("{0:F2}", 0.125), "0.13"},
          {Format("{0:F2}", 1.005), "1.00"},
          {Format("{0:F}", 1.5), "1.50"},
          {Format("{0:F3}", 0.0005), "0.001"},
          {Format("{0:F1}", 9.96), "10.0"},
          {Format("{0:F2}", 1e21), "1000000000000000000000.00"},
          // Large and tiny values use their exact binary value too.
          {Format("{0:F0}", 1e23), "99999999999999991611392"},
          {Format("{0:E2}", 1e300), "1.00E+300"},
          {Format("{0:e10}", 7.6846333591e266), "7.6846333591e+266"},
          {Format("{0:F2}", 5e-324), "0.00"},
          {Format("{0:E3}", 5e-324), "4.941E-324"},
          // NOTE: as in .NET, a negative float that rounds to zero keeps its sign.
          {Format("{0:F2}", -0.001), "-0.00"},
          {Format("{0:N2}", 1234.5678), "1,234.57"},
          {Format("{0:N1}", -1234.56), "-1,234.6"},
          {Format("{0:N0}", 2.5), "3"},
          {Format("{0:N0}", 1234567.891), "1,234,568"},
          {Format("{0:E}", 1234.5), "1.234500E+003"},
          {Format("{0:e2}", 0.000123), "1.23e-004"},
          {Format("{0:E0}", 5.5), "6E+000"},
          {Format("{0:G3}", 1234.5), "1.23E+03"},
          {Format("{0:G3}", 0.0001234), "0.000123"},
          {Format("{0:G5}", 0.5), "0.5"},
          {Format("{0:P0}", 0.5), "50 %"},
          {Format("{0:P}", 0.5), "50.00 %"},
          {Format("{0:P1}", -0.1234), "-12.3 %"},
          {Format("{0:P0}", 123.45), "12,345 %"},
          {Format("{0:C}", 1.5),
           "\xC2\xA4"
           "1.50"},
          {Format("{0:C}", -1234.5),
           "(\xC2\xA4"
           "1,234.50)"},
          {Format("{0:R}", 0.1), "0.1"},
          {Format("{0:R}", 0.1f), "0.1"},
      },
      log);
}

// The default text has just enough digits to read back as the same value in the argument's own
// type: a third needs 16 digits as a double but 8 as a float.
TEST(Format, FloatingPointDefaultTextIsShortestRoundTrip) {
  LogCapture log;
  // 123456789.0f is stored as 123456792; eight digits identify it and the last place is filled
  // with a zero, giving "123456790", while 1e9f already goes scientific. At the small end 0.0001
  // stays positional and 1.5e-5 does not. Negative zero keeps its sign, and NaN prints as a word
  // even with a numeric format.
  ExpectCases(
      {
          {Format("{0}", 0.1f), "0.1"},
          {Format("{0}", 0.1), "0.1"},
          {Format("{0}", 1.0 / 3.0), "0.3333333333333333"},
          {Format("{0}", 1.0f / 3.0f), "0.33333334"},
          {Format("{0}", 100.0), "100"},
          {Format("{0}", -60.0f), "-60"},
          {Format("{0}", 1e20), "1E+20"},
          {Format("{0}", 1e17), "1E+17"},
          {Format("{0}", 1.5e-5), "1.5E-05"},
          {Format("{0}", 0.0001), "0.0001"},
          {Format("{0}", 123456789.0f), "123456790"},
          {Format("{0}", 1e9f), "1E+09"},
          {Format("{0}", 1.7976931348623157e308), "1.7976931348623157E+308"},
          {Format("{0}", 0.0), "0"},
          {Format("{0}", -0.0), "-0"},
          {Format("{0}", std::nan("")), "NaN"},
          {Format("{0}", std::numeric_limits<double>::infinity()), "Infinity"},
          {Format("{0}", -std::numeric_limits<float>::infinity()), "-Infinity"},
          {Format("{0:F2}", std::nan("")), "NaN"},
      },
      log);
}

TEST(Format, FloatingPointCustomFormats) {
  LogCapture log;
  // The section is chosen again after rounding: 0.01 is positive, but "+0.0" would show only
  // zeros, so the third section prints "zero". With a single section the minus stays, as in "-0.0"
  // for -0.04. "#" drops zeros that carry nothing, so 0.5 is ".5" and 0.0 is empty. "E+00" shows
  // the exponent's sign and two digits, "e0" a sign only when negative; "%" multiplies by 100.
  ExpectCases(
      {
          {Format("{0:0.00}", 2.345f), "2.35"},
          {Format("{0:0.00}", 3.0), "3.00"},
          {Format("{0:0.00}", 0.5), "0.50"},
          // NOTE: custom formats start from 15 significant digits (7 for float), as .NET does, so 1.005 (stored as
          // 1.00499999999999989...) reads as 1.00500000000000 and rounds up, unlike "F2".
          {Format("{0:0.00}", 1.005), "1.01"},
          {Format("{0:#.##}", 0.5), ".5"},
          {Format("{0:#.##}", 0.0), ""},
          {Format("{0:0.##}", 1.5), "1.5"},
          {Format("{0:0.##}", 2.0), "2"},
          {Format("{0:00.0}", -1.25), "-01.3"},
          {Format("{0:0.0}", -0.04), "-0.0"},
          {Format("{0:#,##0.00}", 1234567.891), "1,234,567.89"},
          {Format("{0:0%}", 0.25), "25%"},
          {Format("{0:0.0E+00}", 12345.0), "1.2E+04"},
          {Format("{0:0.00e0}", 0.00012345), "1.23e-4"},
          {Format("{0:+0.0;-0.0;zero}", 0.0), "zero"},
          {Format("{0:+0.0;-0.0;zero}", 0.01), "zero"},
          {Format("{0:+0.0;-0.0}", 1.25), "+1.3"},
      },
      log);
}

TEST(Format, AlignmentEscapesAndOtherArguments) {
  LogCapture log;
  const std::string name = "Mobrix";
  const std::string_view view = "view";
  // A null C string formats as empty text, so the item in brackets below comes out as "[]".
  const char* none = nullptr;
  // Alignment is a minimum width: longer text is not cut, and a negative width pads on the right.
  // It counts characters and not bytes, so the two-byte currency sign in width 4 gets three
  // blanks. Blanks may follow the index and surround the alignment. In "{{{0}}}" the outer pairs
  // become single braces around the item. A format on a string, such as D4, has no effect and logs
  // nothing.
  ExpectCases(
      {
          {Format("[{0,5}]", 42), "[   42]"},
          {Format("[{0,-5}]", 42), "[42   ]"},
          {Format("[{0,5:F1}]", 1.25), "[  1.3]"},
          {Format("[{0,3}]", "abcdef"), "[abcdef]"},
          {Format("[{0,4}]", "\xC2\xA4"), "[   \xC2\xA4]"},
          {Format("[{0 , -3 :D2}]", 5), "[05 ]"},
          {Format("{{0}}", 5), "{0}"},
          {Format("{{{0}}}", 5), "{5}"},
          {Format("a}}b{{c"), "a}b{c"},
          {Format("{1} {0} {1}", "a", "b"), "b a b"},
          {Format("{0} {1}", true, false), "True False"},
          {Format("{0}{1}", 'a', 'b'), "ab"},
          {Format("{0}, {1}, [{2}]", name, view, none), "Mobrix, view, []"},
          {Format("{0:D4}", name), "Mobrix"},
          {Format("{0}", formattest::Coins{5}), "5 coins"},
          {Format("{0} / {0:short}", formattest::Money{1250}), "12.50 / 12"},
      },
      log);
}

TEST(Format, Enums) {
  LogCapture log;
  // A value that is exactly a member keeps that one name, so 3 is "AppleAndPear" even with F,
  // while 5 is 1 | 4 and gives "Apple, Plum". No flags fit 8, so it stays a number, as does any
  // value of an enum without a table.
  ExpectCases(
      {
          {Format("{0}", Fruit::Pear), "Pear"},
          {Format("{0:G}", Fruit::AppleAndPear), "AppleAndPear"},
          {Format("{0:D}", Fruit::Plum), "4"},
          {Format("{0:X}", Fruit::Plum), "0004"},
          {Format("{0}", static_cast<Fruit>(9)), "9"},
          {Format("{0:F}", static_cast<Fruit>(5)), "Apple, Plum"},
          {Format("{0:F}", static_cast<Fruit>(3)), "AppleAndPear"},
          {Format("{0:F}", static_cast<Fruit>(8)), "8"},
          {Format("{0}", static_cast<Fruit>(-3)), "-3"},
          {Format("{0} {0:D}", formattest::Untabled::One), "1 1"},
          {Format("{0}", DayOfWeek::Friday), "Friday"},
      },
      log);
}

TEST(Format, TimeSpans) {
  LogCapture log;
  // One day, 2 hours, 3 minutes, 4 seconds and 5 milliseconds: each part differs, so swapped
  // fields would show.
  const TimeSpan full(1, 2, 3, 4, 5);
  // Custom specifiers give parts and not totals, so 65 minutes with "m" show 5. They also drop the
  // sign: -75 seconds print "01:15", where "c" keeps the minus. F drops trailing zeros but not the
  // escaped point before it, hence "2.". A lone letter is a standard format, so "%d" marks it as
  // custom. TimeSpan::MinValue is the edge case, since its magnitude does not fit a signed 64-bit
  // tick count.
  ExpectCases(
      {
          {Format("{0:mm\\:ss}", TimeSpan::FromSeconds(75)), "01:15"},
          {Format("{0:hh\\:mm\\:ss}", TimeSpan::FromSeconds(3725)), "01:02:05"},
          {Format("{0:dd}", TimeSpan::FromDays(2)), "02"},
          {Format("{0:%d}", TimeSpan::FromDays(3)), "3"},
          {Format("{0:mm':'ss}", TimeSpan::FromSeconds(75)), "01:15"},
          {Format("{0:h\\h\\ m\\m}", TimeSpan(2, 5, 0)), "2h 5m"},
          {Format("{0:m\\:ss}", TimeSpan::FromMinutes(65)), "5:00"},
          {Format("{0:ss\\.fff}", TimeSpan::FromSeconds(1.5)), "01.500"},
          {Format("{0:s\\.FF}", TimeSpan::FromSeconds(1.5)), "1.5"},
          {Format("{0:s\\.FF}", TimeSpan::FromSeconds(2)), "2."},
          {Format("{0:mm\\:ss}", TimeSpan::FromSeconds(-75)), "01:15"},
          {Format("{0}", full), "1.02:03:04.0050000"},
          {Format("{0:c}", TimeSpan(0, 1, 30)), "00:01:30"},
          {Format("{0:c}", -TimeSpan(0, 1, 30)), "-00:01:30"},
          {Format("{0:g}", full), "1:2:03:04.005"},
          {Format("{0:g}", TimeSpan(0, 1, 30)), "0:01:30"},
          {Format("{0:G}", TimeSpan(0, 0, 5)), "0:00:00:05.0000000"},
          {Format("{0}", TimeSpan::MinValue), "-10675199.02:48:05.4775808"},
          {TimeSpan::FromSeconds(75).ToString("mm\\:ss"), "01:15"},
          {TimeSpan::FromSeconds(75).ToString(), "00:01:15"},
      },
      log);
}

TEST(Format, DateTimes) {
  LogCapture log;
  // The 45 milliseconds test zero padding: "fff" must give 045 and not 45.
  const DateTime time(2024, 3, 5, 7, 8, 9, 45);
  const DateTime evening(2024, 3, 5, 19, 5, 0);
  // A single letter selects a standard format, so "d" is the short date, and "%M" is needed to get
  // the month alone. The "o" text ends in Z for a UTC time and in nothing when no kind was given.
  // Unlike a TimeSpan's, a date's FFF takes the point before it away when the fraction is zero,
  // leaving "07:08:09".
  ExpectCases(
      {
          {Format("{0:yyyy-MM-dd HH:mm:ss.fff}", time), "2024-03-05 07:08:09.045"},
          {Format("{0:o}", DateTime(2024, 3, 5, 7, 8, 9, 45, DateTimeKind::Utc)), "2024-03-05T07:08:09.0450000Z"},
          {Format("{0:o}", time), "2024-03-05T07:08:09.0450000"},
          {Format("{0}", DateTime(2024, 3, 5, 7, 8, 9)), "03/05/2024 07:08:09"},
          {Format("{0:d}", time), "03/05/2024"},
          {Format("{0:D}", time), "Tuesday, 05 March 2024"},
          {Format("{0:s}", time), "2024-03-05T07:08:09"},
          {Format("{0:ddd MMM d yy}", time), "Tue Mar 5 24"},
          {Format("{0:h:mm tt}", evening), "7:05 PM"},
          {Format("{0:yyyyMMdd}", time), "20240305"},
          {Format("{0:HH:mm:ss.FFF}", DateTime(2024, 3, 5, 7, 8, 9)), "07:08:09"},
          {Format("{0:yyyy 'at' H}", time), "2024 at 7"},
          {Format("{0:%M}", time), "3"},
          {time.ToString("yyyy/MM/dd"), "2024/03/05"},
          {DateTime::MinValue.ToString("o"), "0001-01-01T00:00:00.0000000"},
      },
      log);
}

TEST(Format, MalformedTextIsReturnedUnchangedWithOneError) {
  struct Bad {
    std::string actual;
    std::string format;
  };
  LogCapture log;
  // Each row is one call; each must log exactly one error.
  const std::vector<Bad> cases = {
      {Format("{0", 1), "{0"},
      {Format("{0}}", 1), "{0}}"},
      {Format("}"), "}"},
      {Format("{"), "{"},
      {Format("{a}", 1), "{a}"},
      {Format("{ 0}", 1), "{ 0}"},
      {Format("{1}", 1), "{1}"},
      {Format("{0} {1} {5}", 1, 2), "{0} {1} {5}"},
      {Format("{0,}", 1), "{0,}"},
      {Format("{0:{}}", 1), "{0:{}}"},
      {Format("{0:Q}", 1), "{0:Q}"},
      {Format("{0:D}", 1.5), "{0:D}"},
      {Format("{0:X}", 1.5f), "{0:X}"},
      {Format("{0:F1000}", 1), "{0:F1000}"},
      {Format("{0:mm:ss}", TimeSpan::FromSeconds(75)), "{0:mm:ss}"},
      {Format("{0:hhh}", TimeSpan::FromSeconds(75)), "{0:hhh}"},
      {Format("{0:x}", TimeSpan::FromSeconds(75)), "{0:x}"},
      {Format("{0:'mm}", TimeSpan::FromSeconds(75)), "{0:'mm}"},
      {Format("{0:Q}", DateTime(2024, 1, 1)), "{0:Q}"},
      {Format("{0:ffffffff}", DateTime(2024, 1, 1)), "{0:ffffffff}"},
      {Format("{0:D4}", Fruit::Pear), "{0:D4}"},
      {Format("{0}", formattest::Broken{}), "{0}"},
  };
  // Stops the test on a wrong count, because the loop reads Errors()[i] for every row and would
  // run past the end.
  ASSERT_EQ(log.Errors().size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(cases[i].actual, cases[i].format) << "case " << i;
    EXPECT_NE(log.Errors()[i].message.find(cases[i].format), std::string::npos) << log.Errors()[i].message;
    // rfind with start position 0 can match only at the beginning, so this checks that the message
    // starts with the prefix.
    EXPECT_EQ(log.Errors()[i].message.rfind("FORMAT: ", 0), 0u) << log.Errors()[i].message;
  }
}

TEST(Format, FormatToAppendsToTheCallersTextAndLeavesWhatCameBefore) {
  LogCapture log;
  std::string out = "kept.";
  // FFF with a zero fraction removes a point before it, but only one from its own format. The
  // point of "kept." was in the string before the call and has to stay.
  FormatTo(out, "{0:FFF}|{1,4}|{2,-3}|", DateTime(2024, 3, 5, 7, 8, 9), 7, "ab");
  EXPECT_EQ(out, "kept.|   7|ab |") << "the text before the item is not the item's own, even its point";
  // The same holds for literal text in the composite string itself: this point stands outside the
  // braces.
  EXPECT_EQ(Format("at.{0:FFF}", DateTime(2024, 3, 5, 7, 8, 9)), "at.");
  out.clear();
  FormatTo(out, "{0} and {1}", "short", 2);
  EXPECT_EQ(out, "short and 2");
  out = "before ";
  // The first item is valid and the second is never closed. The whole text is appended as written,
  // so no half-formatted "1" is left in the output.
  FormatTo(out, "{0} {1", 1);
  EXPECT_EQ(out, "before {0} {1") << "a malformed text is appended unformatted";
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(Format, BadTimeSpanFormatSaysHowToEscape) {
  LogCapture log;
  EXPECT_EQ(Format("Time {0:mm:ss}", TimeSpan::FromSeconds(75)), "Time {0:mm:ss}");
  // Counting all entries, and not just errors, shows that nothing else was logged beside the one
  // message.
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].type, LogType::Error);
  EXPECT_EQ(log.Entries()[0].message,
            "FORMAT: the TimeSpan format \"mm:ss\" has ':', which is no specifier: escape it (\\:) or quote it "
            "(':'); \"Time {0:mm:ss}\" is shown unformatted");
}

TEST(Format, ToStringWithBadFormatReturnsTheFormatString) {
  LogCapture log;
  // There is no surrounding text to give back here, so the fallback is the format string alone.
  EXPECT_EQ(ToString(5, "Q"), "Q");
  EXPECT_EQ(ToString(TimeSpan::FromSeconds(1), "mm:ss"), "mm:ss");
  EXPECT_EQ(log.Errors().size(), 2u);
  EXPECT_EQ(ToString(2.5, "F0"), "3");
  EXPECT_EQ(ToString(true), "True");
  EXPECT_EQ(ToString(Fruit::Plum, "D"), "4");
  // The count is still two: the three valid calls since the last check added no error.
  EXPECT_EQ(log.Errors().size(), 2u);
}

TEST(Format, LocalTimesShowTheClockOffset) {
  LogCapture log;
  // The offset belongs to the clock and is shared by the whole process. A DateTime carries only
  // its kind, so Local values take the offset when they are formatted.
  Clock::SetUtcOffset(TimeSpan(5, 30, 0));
  const DateTime local(2024, 6, 1, 12, 0, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(Format("{0:o}", local), "2024-06-01T12:00:00.0000000+05:30");
  // "zzz" shows hours and minutes, "zz" two-digit hours and "z" hours without padding; the last
  // two leave out the 30 minutes.
  EXPECT_EQ(Format("{0:zzz|zz|z}", local), "+05:30|+05|+5");
  // SpecifyKind changes the kind but not the clock reading, and a UTC time shows a zero offset
  // whatever the clock is set to.
  EXPECT_EQ(Format("{0:zzz}", DateTime::SpecifyKind(local, DateTimeKind::Utc)), "+00:00");
  Clock::SetUtcOffset(-TimeSpan(3, 0, 0));
  EXPECT_EQ(Format("{0:%K}", local), "-03:00");
  // "U" converts to UTC before it prints: 12:00 at an offset of -3 hours is 15:00.
  EXPECT_EQ(Format("{0:U}", local), "Saturday, 01 June 2024 15:00:00");
  // Puts the system's zone back; without this, tests that run later in the same process would
  // format local times at -03:00.
  Clock::UseSystemTimeZone();
  EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace engine
