// Format: composite items, the .NET standard and custom numeric formats, TimeSpan, DateTime and enum formats, all
// with the invariant culture.
#include "platform/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <optional>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// ---- Invariant culture -------------------------------------------------------------------------------------------

constexpr std::string_view CurrencySymbol = "\xC2\xA4";  // ¤
// "F" and "N" without a precision use this many places, so 1234.5 with "N" gives "1,234.50".
// FormatFloating and NumberToString both apply the default and must agree, because the first
// decides how many digits are prepared for the second.
constexpr int NumberDecimalDigits = 2;
constexpr int CurrencyDecimalDigits = 2;
constexpr int PercentDecimalDigits = 2;
// Digits after the point for a bare "E": 1234.5 gives "1.234500E+003".
constexpr int DefaultExponentDigits = 6;
// Digits below which the general format keeps fixed notation for the shortest round-trip text.
constexpr int DoubleRoundTripDigits = 17;
// For a float, the larger of this and the digit count is the highest scale shown in fixed
// notation: 1e8f has scale 9 and prints "100000000", 1e9f has scale 10 and prints "1E+09".
constexpr int SingleRoundTripDigits = 9;
// Significant digits a custom format ("0.00") starts from before its own rounding.
constexpr int DoubleCustomFormatDigits = 15;
constexpr int SingleCustomFormatDigits = 7;
// A precision above this ("F5000") is refused rather than building a huge text from hostile data.
constexpr int MaxPrecision = 999;
// Limits of composite items, as in .NET.
constexpr int IndexLimit = 1'000'000;
// Both limits are exclusive and are tested after each digit read, so the int being built cannot
// overflow however long the run of digits is.
constexpr int WidthLimit = 1'000'000;

// Indexed by month - 1; the three-letter forms are the first three bytes of these names.
constexpr std::string_view MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
// Indexed by the DayOfWeek value, so the order must keep Sunday at 0.
constexpr std::string_view DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// ---- Small helpers -----------------------------------------------------------------------------------------------

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Returns false whatever it is given, so a formatter can store its message and leave in one
// statement: `return Fail(problem, ...)`.
bool Fail(std::string& problem, std::string why) {
  problem = std::move(why);
  return false;
}

/// Appends `value` in decimal, with leading zeros up to `minDigits`.
void AppendDecimal(std::string& out, std::uint64_t value, int minDigits) {
  // The largest 64-bit value has 20 digits, so the buffer cannot run out and the to_chars result
  // needs no error check.
  char text[24];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  auto length = static_cast<int>(end - text);
  // A minimum of -1, which is what a format without a precision passes, adds no zeros. With a
  // minimum of 3 the value 5 becomes "005"; a longer number is not cut.
  if (minDigits > length) out.append(static_cast<std::size_t>(minDigits - length), '0');
  out.append(text, end);
}

void AppendHex(std::string& out, std::uint64_t value, int minDigits, bool lowerCase) {
  const char* digits = lowerCase ? "0123456789abcdef" : "0123456789ABCDEF";
  char text[16];
  int length = 0;
  // The digits fill the buffer from its end, lowest nibble first. The test comes after the body so
  // that zero still yields one "0"; 64 bits give at most the 16 digits the buffer holds.
  do {
    text[15 - length++] = digits[value & 0xF];
    value >>= 4;
  } while (value != 0);
  if (minDigits > length) out.append(static_cast<std::size_t>(minDigits - length), '0');
  out.append(text + 16 - length, text + 16);
}

/// Characters as a reader counts them: UTF-8 code points.
std::size_t CodePoints(std::string_view text) {
  // UTF-8 continuation bytes have the form 10xxxxxx. Counting the other bytes counts one per
  // character, so "¤5" is three bytes long but counts as 2.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

/// Bytes of the UTF-8 sequence that starts at text[at] (1 for a stray byte).
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  // Starting at 1 means the result is at least one byte, so loops that advance by it make progress
  // even on malformed text.
  std::size_t length = 1;
  while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
  return length;
}

std::string Quoted(std::string_view text) {
  // Built by appending: g++ 12 at -O3 misreads `"\"" + std::string(text)` as an overlapping copy.
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  return quoted;
}

// ---- Standard format specifiers ----------------------------------------------------------------------------------

struct Specifier {
  /// The letter of a standard format; 0 for a custom format.
  char symbol = 0;
  /// The precision after the letter; -1 without one.
  int digits = -1;
  // Reported apart from the digits so that the caller can refuse the format with a message before
  // it builds any text.
  bool precisionTooLarge = false;
};

// A letter followed only by digits is a standard format ("D4", "N0", "x"); anything else is custom. Empty is "G".
Specifier ParseSpecifier(std::string_view format) {
  Specifier specifier;
  // A NUL character ends a format here and in the custom-format scanners below, so text behind one
  // has no effect.
  if (format.empty() || format[0] == '\0') {
    specifier.symbol = 'G';
    return specifier;
  }
  if (!IsAsciiLetter(format[0])) return specifier;
  std::size_t i = 1;
  int precision = 0;
  while (i < format.size() && IsDigit(format[i])) {
    // Growth stops once the limit is passed, so the int stays at or below 9999 for any run of
    // digits. "F5000" ends as 5000, which is enough to set precisionTooLarge.
    if (precision <= MaxPrecision) precision = precision * 10 + (format[i] - '0');
    ++i;
  }
  // Something other than digits follows the letter, as in "E0 m", so the whole text is a custom
  // format. The specifier is still untouched at this point and returns with symbol 0.
  if (i < format.size() && format[i] != '\0') return specifier;
  specifier.symbol = format[0];
  // -1 keeps "F" (use the default precision) apart from "F0" (no decimals).
  specifier.digits = i == 1 ? -1 : precision;
  specifier.precisionTooLarge = precision > MaxPrecision;
  return specifier;
}

// ---- Decimal digits of a number ----------------------------------------------------------------------------------
//
// A number is held as its significant decimal digits and a scale: value = 0.d1d2d3... * 10^scale (so 123.45 is
// "12345" with scale 3, and zero has no digits). The .NET formatting routines below work on this form.

struct NumberBuffer {
  // The exact expansion of any double has at most 767 significant digits.
  static constexpr int Capacity = 800;
  // One byte more than the capacity, for the NUL that is written behind the last digit.
  char digits[Capacity + 1];
  int count = 0;
  int scale = 0;
  bool negative = false;
  /// Floating-point numbers keep the sign of a value that rounds to zero ("-0.00"); integers do not.
  bool isFloat = false;

  // Indexes outside the digits held, negative ones included, give NUL. Callers can compare a digit
  // at a computed position without a range check of their own.
  char At(int index) const { return index >= 0 && index < count ? digits[index] : '\0'; }
};

// Turns to_chars output into the 0.ddd form: "1.2345e+02" becomes digits "12345" with scale 3. The
// digits must be those of a magnitude, since a leading minus would be stored as a digit; the sign
// is set by ClearNumber.
void ReadScientific(const char* first, const char* last, NumberBuffer& number) {
  // to_chars scientific text: "d[.ddd]e[+-]xx".
  int count = 0;
  const char* p = first;
  for (; p < last && *p != 'e'; ++p) {
    if (*p != '.' && count < NumberBuffer::Capacity) number.digits[count++] = *p;
  }
  int exponent = 0;
  if (p < last) {
    ++p;
    bool negative = p < last && *p == '-';
    // The sign is stepped over by hand because from_chars does not accept a leading '+'.
    if (p < last && (*p == '-' || *p == '+')) ++p;
    std::from_chars(p, last, exponent);
    if (negative) exponent = -exponent;
  }
  while (count > 0 && number.digits[count - 1] == '0') --count;
  // Trailing zeros have been trimmed, so a count of zero means the value is zero, and formatters
  // can tell whether any fraction is left by comparing an index with the count.
  number.count = count;
  number.digits[count] = '\0';
  // The point moves from behind the first digit to in front of it, which raises the exponent by
  // one. Zero gets scale 0 so that later position arithmetic starts from a fixed state.
  number.scale = count == 0 ? 0 : exponent + 1;
}

// Sets the sign and leaves the buffer as a valid zero, so the digit functions can return at once
// for 0.0. signbit also sees the sign of -0.0, which a comparison with zero would miss.
void ClearNumber(double value, NumberBuffer& number) {
  number.isFloat = true;
  number.negative = std::signbit(value);
  number.count = 0;
  number.scale = 0;
  number.digits[0] = '\0';
}

/// The exact decimal value of a finite double (a float converts to double exactly).
void ExactDigits(double value, bool single, NumberBuffer& number) {
  ClearNumber(value, number);
  const double magnitude = std::fabs(value);
  if (magnitude == 0.0) return;
  // The lowest mantissa bit is 2^(e - bits), so the expansion has at most (bits - e) digits after the point and at
  // most about 0.302 * e before it; 766 digits after the first cover any double (767 significant digits at most).
  int exponent = 0;
  // frexp writes the magnitude as m * 2^exponent with m in [0.5, 1), so the magnitude is below
  // 2^exponent.
  std::frexp(magnitude, &exponent);
  const int bits = single ? 24 : 53;
  // 30103/100000 approximates log10(2), turning a binary exponent into a count of decimal digits
  // in integer arithmetic. For 1.0 the exponent is 1, giving one integer digit, 52 possible
  // fraction digits and a precision of 55.
  const int integerDigits = exponent > 0 ? exponent * 30103 / 100000 + 1 : 0;
  const int fractionDigits = std::max(0, bits - exponent);
  const int precision = std::clamp(integerDigits + fractionDigits + 2, 1, 766);
  char text[NumberBuffer::Capacity + 16];
  auto result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, precision);
  ReadScientific(text, result.ptr, number);
}

/// Digits enough to round `value` correctly, half away from zero, at `keep` significant digits, or with `fractional`
/// at `keep` digits after the point (RoundNumber then does the rounding).
void RoundableDigits(double value, bool single, int keep, bool fractional, NumberBuffer& number) {
  ClearNumber(value, number);
  const double magnitude = std::fabs(value);
  if (magnitude == 0.0) return;
  // An upper bound of the decimal scale: magnitude < 2^exponent.
  int exponent = 0;
  std::frexp(magnitude, &exponent);
  const int scaleBound = static_cast<int>(std::floor(exponent * 0.30102999566398120)) + 2;
  // Print a guard digit or more beyond the rounding position, correctly rounded by to_chars. Rounding those digits
  // half up at the position is then exact unless the digit there is a 5: only then can the printed digits hide
  // whether the value is above, below or exactly at the half, and the exact expansion decides.
  const int significant = std::max(1, fractional ? scaleBound + keep + 1 : keep + 1);
  // No double has more significant digits than this, so the exact expansion is complete. The
  // branch also bounds what the text buffer below must hold when a large precision is asked for.
  if (significant > 767) {
    ExactDigits(value, single, number);
    return;
  }
  char text[NumberBuffer::Capacity + 16];
  // The precision of scientific output counts only the digits after the first, hence one less than
  // the significant digits wanted.
  auto result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, significant - 1);
  ReadScientific(text, result.ptr, number);
  // Uses the scale actually found, not the upper bound from before, so it is the index of the
  // digit that RoundNumber will test.
  const int position = fractional ? number.scale + keep : keep;
  // Take 1.005 with "F2". Five significant digits print as 1.0050, so the digit at index 3 looks
  // like a 5. The exact expansion begins 1.00499, the digit there is a 4, and the result is "1.00"
  // instead of "1.01".
  if (number.At(position) == '5') ExactDigits(value, single, number);
}

/// The shortest digits that read back as the same float or double.
void ShortestDigits(double value, bool single, NumberBuffer& number) {
  ClearNumber(value, number);
  const double magnitude = std::fabs(value);
  if (magnitude == 0.0) return;
  char text[64];
  // Without a precision, to_chars writes the shortest text that reads back to the same value of
  // the type passed. The cast to float therefore matters: 0.1f gives "1e-01", while the same value
  // as a double would need many more digits.
  auto result =
      single ? std::to_chars(text, text + sizeof text, static_cast<float>(magnitude), std::chars_format::scientific)
             : std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
  ReadScientific(text, result.ptr, number);
}

// The scale of an integer equals its digit count: 120 is held as "120" with scale 3. Zero has no
// digits and scale 0, the same form the floating-point functions use.
void IntegerDigits(std::uint64_t magnitude, bool negative, NumberBuffer& number) {
  number.isFloat = false;
  number.negative = negative;
  number.count = 0;
  if (magnitude != 0) {
    // Trailing zeros stay, as .NET keeps them for integers; rounding trims them.
    number.count = static_cast<int>(std::to_chars(number.digits, number.digits + 24, magnitude).ptr - number.digits);
  }
  number.digits[number.count] = '\0';
  number.scale = number.count;
}

/// Keeps the first `position` digits, rounding half away from zero on the digits held. Float digits are exact or
/// enough to decide (RoundableDigits), so this is correct rounding of the binary value ("F2" of 1.005 is "1.00": the
/// double is just below 1.005).
void RoundNumber(NumberBuffer& number, int position) {
  // `position` may be zero or negative when the value is smaller than the last place kept. At 0
  // the first digit still decides: 0.005 with two decimals has scale -2, so position 0, and the
  // leading 5 rounds it up to 0.01. A negative position matches no digit and gives zero.
  int i = 0;
  while (i < position && i < number.count) ++i;
  if (i == position && i < number.count && number.digits[i] >= '5') {
    while (i > 0 && number.digits[i - 1] == '9') --i;
    // Nines before the rounding position have been dropped, since each would turn into a trailing
    // zero. What remains is raised by one: "1299" cut to three digits becomes "13", with the scale
    // unchanged.
    if (i > 0) {
      ++number.digits[i - 1];
    } else {
      // All the digits kept were nines, so the carry creates a new leading digit. 999.9 to no
      // decimals goes from "9999" with scale 3 to "1" with scale 4, which reads as 1000.
      ++number.scale;
      number.digits[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && number.digits[i - 1] == '0') --i;
  }
  if (i == 0) {
    // An integer can reach zero here through a scaling custom format: -12 with "0," gives "0". The
    // same value as a double keeps its sign and gives "-0".
    if (!number.isFloat) number.negative = false;
    number.scale = 0;
  }
  number.count = i;
  number.digits[i] = '\0';
}

// ---- Standard numeric formats ------------------------------------------------------------------------------------

void FormatExponent(std::string& out, int value, char symbol, int minDigits, bool positiveSign) {
  // The standard E format asks for three digits and a plus sign ("E+003"), the general format for
  // two ("E+05"); a custom format takes both from its own text.
  out += symbol;
  if (value < 0) {
    out += '-';
    value = -value;
  } else if (positiveSign) {
    out += '+';
  }
  AppendDecimal(out, static_cast<std::uint64_t>(value), minDigits);
}

// Writes exactly `decimals` places and cuts off whatever lies beyond them, so the number must have
// been through RoundNumber first.
void FormatFixed(std::string& out, const NumberBuffer& number, int decimals, bool grouped) {
  int position = number.scale;
  int next = 0;
  // Once the stored digits run out the places are filled with zeros, which restores trimmed
  // trailing zeros: "12" with scale 4 prints as 1200.
  auto digit = [&] { return next < number.count ? number.digits[next++] : '0'; };
  if (position > 0) {
    for (int i = 0; i < position; ++i) {
      // A comma goes in front of a digit when the integer digits still to come, itself included,
      // are a multiple of three. For 1234567 that is at i = 1 (six left) and i = 4 (three left),
      // giving "1,234,567".
      if (grouped && i > 0 && (position - i) % 3 == 0) out += ',';
      out += digit();
    }
  } else {
    out += '0';
  }
  if (decimals > 0) {
    out += '.';
    // A negative scale means zeros between the point and the first digit. 0.0012 is "12" with
    // scale -2: two zeros are written, two decimals remain for the digits, and the text is
    // "0.0012".
    if (position < 0) {
      int zeros = std::min(-position, decimals);
      out.append(static_cast<std::size_t>(zeros), '0');
      decimals -= zeros;
    }
    while (decimals-- > 0) out += digit();
  }
}

// `digits` counts the digit before the point as well, so "E2" arrives here as 3.
void FormatScientific(std::string& out, const NumberBuffer& number, int digits, char symbol) {
  int next = 0;
  auto digit = [&] { return next < number.count ? number.digits[next++] : '0'; };
  out += digit();
  if (digits != 1) out += '.';  // "E0" has no decimal point
  while (--digits > 0) out += digit();
  // The scale puts the point before the first digit while this notation puts it behind, hence one
  // less. Zero has no meaningful scale and shows exponent 0.
  FormatExponent(out, number.count == 0 ? 0 : number.scale - 1, symbol, 3, true);
}

void FormatGeneral(std::string& out, const NumberBuffer& number, int maxDigits, char exponentSymbol) {
  int position = number.scale;
  bool scientific = false;
  // Fixed notation covers scales from -3 to maxDigits. 0.0001 has scale -3 and stays "0.0001";
  // 0.00001 has scale -4 and becomes "1E-05".
  if (position > maxDigits || position < -3) {
    position = 1;
    scientific = true;
  }
  int next = 0;
  if (position > 0) {
    do {
      out += next < number.count ? number.digits[next++] : '0';
    } while (--position > 0);
  } else {
    out += '0';
  }
  // The point appears only when fraction digits remain, so whole numbers print without one. For a
  // negative scale the loop below writes the zeros that come before the first digit.
  if (next < number.count || position < 0) {
    out += '.';
    for (; position < 0; ++position) out += '0';
    while (next < number.count) out += number.digits[next++];
  }
  if (scientific) FormatExponent(out, number.scale - 1, exponentSymbol, 2, true);
}

/// The standard format `symbol` with precision `digits` (-1 for the default). False for an unknown letter.
bool NumberToString(std::string& out, NumberBuffer& number, char symbol, int digits) {
  switch (symbol) {
    case 'C':
    case 'c':
      if (digits < 0) digits = CurrencyDecimalDigits;
      // scale + digits is the index of the first digit to drop, since the scale is the number of
      // digits before the point. The C, F, N and P formats all round this way.
      RoundNumber(number, number.scale + digits);
      // Invariant patterns: "¤n" and "(¤n)".
      if (number.negative) out += '(';
      out += CurrencySymbol;
      FormatFixed(out, number, digits, true);
      if (number.negative) out += ')';
      return true;
    case 'F':
    case 'f':
      if (digits < 0) digits = NumberDecimalDigits;
      RoundNumber(number, number.scale + digits);
      if (number.negative) out += '-';
      FormatFixed(out, number, digits, false);
      return true;
    case 'N':
    case 'n':
      if (digits < 0) digits = NumberDecimalDigits;
      RoundNumber(number, number.scale + digits);
      if (number.negative) out += '-';
      FormatFixed(out, number, digits, true);
      return true;
    case 'E':
    case 'e':
      if (digits < 0) digits = DefaultExponentDigits;
      // The precision of E counts places after the point; rounding and output count significant
      // digits, which includes the one before it.
      ++digits;
      RoundNumber(number, digits);
      if (number.negative) out += '-';
      FormatScientific(out, number, digits, symbol);
      return true;
    case 'G':
    case 'g':
      // Without a usable precision every digit held is kept, so rounding only trims zeros. "R" on
      // the integer 120 ends as "12" with scale 3 and still prints "120".
      if (digits < 1) digits = number.count;
      RoundNumber(number, digits);
      if (number.negative) out += '-';
      FormatGeneral(out, number, digits, symbol == 'G' ? 'E' : 'e');
      return true;
    case 'P':
    case 'p':
      if (digits < 0) digits = PercentDecimalDigits;
      // Moving the scale by two multiplies by 100 without any arithmetic on the value: 0.256
      // becomes 25.6 and prints as "25.60 %". It has to come before the rounding, whose position
      // depends on the scale.
      number.scale += 2;
      RoundNumber(number, number.scale + digits);
      // Invariant patterns: "n %" and "-n %".
      if (number.negative) out += '-';
      FormatFixed(out, number, digits, true);
      out += " %";
      return true;
    case 'R':
    case 'r':
      // The precision is passed on as it is. Keeping the case of the letter keeps the case of the
      // exponent symbol.
      return NumberToString(out, number, symbol == 'R' ? 'G' : 'g', digits);
    default:
      return false;
  }
}

// ---- Custom numeric formats --------------------------------------------------------------------------------------

// The start of section `section` (0 positive, 1 negative, 2 zero) of "pos;neg;zero"; 0 when it is absent or empty.
std::size_t FindSection(std::string_view format, int section) {
  if (section == 0) return 0;
  std::size_t src = 0;
  while (src < format.size()) {
    char ch = format[src++];
    switch (ch) {
      case '\'':
      case '"':
        // A ';' inside quotes or behind a backslash is literal text, so both are skipped here and
        // do not end a section.
        while (src < format.size() && format[src] != '\0' && format[src++] != ch) {
        }
        break;
      case '\\':
        if (src < format.size() && format[src] != '\0') ++src;
        break;
      case ';':
        if (--section != 0) break;
        // An absent or empty section falls back to the first one. The caller recognizes that by
        // the 0 and then writes the minus sign itself, as in "0;;zero" for a negative value; a
        // negative section of its own must bring its own sign.
        if (src < format.size() && format[src] != '\0' && format[src] != ';') return src;
        return 0;
      case '\0':
        return 0;
      default:
        break;
    }
  }
  return 0;
}

// "0" digit or zero, "#" digit, "." point, "," grouping (or, before the point, scaling by 1000), "%" percent,
// "E+0" exponent, quotes and "\\" for literals, ";" sections. The logic follows .NET's own closely, quirks included.
void NumberToStringFormat(std::string& out, NumberBuffer& number, std::string_view format) {
  const std::size_t length = format.size();
  // The section is chosen from the unrounded value: zero takes the third, a negative value the
  // second. Rounding can still turn the value into zero, which the loop below handles.
  std::size_t section = FindSection(format, number.count == 0 ? 2 : number.negative ? 1 : 0);
  int digitCount = 0;
  int decimalPos = 0;
  int firstDigit = 0;
  int lastDigit = 0;
  int thousandPos = 0;
  int thousandCount = 0;
  int scaleAdjust = 0;
  bool scientific = false;
  bool thousandSeps = false;

  // Measures the chosen section and then rounds the number to fit it. A second pass happens only
  // when rounding produced zero and a different zero section exists; the number then has no
  // digits, so that pass cannot restart the loop.
  while (true) {
    digitCount = 0;
    decimalPos = -1;
    firstDigit = 0x7FFFFFFF;
    lastDigit = 0;
    scientific = false;
    thousandPos = -1;
    thousandSeps = false;
    scaleAdjust = 0;
    std::size_t src = section;
    while (src < length) {
      char ch = format[src++];
      if (ch == '\0' || ch == ';') break;
      switch (ch) {
        case '#':
          ++digitCount;
          break;
        case '0':
          // Places are counted from the left across the point. firstDigit is the index of the
          // first '0' and lastDigit lies one past the last '0'; between them a place shows a zero
          // even when the number has no digit for it.
          if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
          ++digitCount;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              // Commas that directly follow one another are counted together, so "0,," can scale
              // by a million. A comma at a later place instead turns the earlier one into a group
              // separator.
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%':
          scaleAdjust += 2;
          break;
        case '\'':
        case '"':
          while (src < length && format[src] != '\0' && format[src++] != ch) {
          }
          break;
        case '\\':
          if (src < length && format[src] != '\0') ++src;
          break;
        case 'E':
        case 'e':
          // 'E' is an exponent only when a '0' follows, with or without a sign between them.
          // Otherwise it is a literal letter and its neighbours are read as usual.
          if ((src < length && format[src] == '0') ||
              (src + 1 < length && (format[src] == '+' || format[src] == '-') && format[src + 1] == '0')) {
            while (++src < length && format[src] == '0') {
            }
            scientific = true;
          }
          break;
        default:
          break;
      }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      // Commas right before the point, or at the end when there is none, scale down by 1000 each.
      // For 1500000 with "0,," the scale drops from 7 to 1, and rounding to one digit gives "2".
      // In "#,##0" the comma is at place 1 and the point at 4, so it means grouping.
      if (thousandPos == decimalPos) {
        scaleAdjust -= thousandCount * 3;
      } else {
        thousandSeps = true;
      }
    }
    if (number.count != 0) {
      number.scale += scaleAdjust;
      // A scientific format keeps as many significant digits as it has places. Otherwise the
      // places after the point count: "0.00" has three places with the point after the first, so
      // two decimals are kept.
      RoundNumber(number, scientific ? digitCount : number.scale + digitCount - decimalPos);
      if (number.count == 0) {
        // Rounded to zero: the zero section applies, if there is one.
        std::size_t zeroSection = FindSection(format, 2);
        // With "0.0;(0.0);zero" the value -0.001 starts in the second section and rounds to
        // nothing. The third section is then measured afresh and the output is "zero".
        if (zeroSection != section) {
          section = zeroSection;
          continue;
        }
      }
    } else {
      if (!number.isFloat) number.negative = false;
      number.scale = 0;
    }
    break;
  }

  // From here on places are counted from the point: positive on its left, zero and below on its
  // right. In "0.00#" firstDigit becomes 1 and lastDigit becomes -2.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos = 0;
  int adjust = 0;
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    // digPos is the place being written; adjust compares the number's integer digits with the
    // format's integer places. 1234 with "0" has adjust 3, digits without a place of their own; 5
    // with "000" has adjust -2, places without a digit.
    digPos = number.scale > decimalPos ? number.scale : decimalPos;
    adjust = number.scale - decimalPos;
  }

  // Positions (counted from the point) after which a group separator goes; used from the back.
  std::vector<int> separators;
  // Every third place within the integer part gets an entry: seven digits give 3 and 6. Places
  // that only '#' covers and that the number does not reach are left out, so no comma can lead the
  // text.
  if (thousandSeps) {
    const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
    const int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
    for (int total = 3; numDigits > total; total += 3) separators.push_back(total);
  }
  int separator = static_cast<int>(separators.size()) - 1;
  auto maybeSeparator = [&] {
    // The comma follows the digit just written, so 1234567 gets one after places 7 and 4. The
    // entries are used from the largest down because output runs from left to right.
    if (thousandSeps && digPos > 1 && separator >= 0 && digPos == separators[separator] + 1) {
      out += ',';
      --separator;
    }
  };

  const std::size_t start = out.size();
  // Only the first section gets an automatic minus sign. A scale of 0 is left to the insertion at
  // the end, which also covers values such as -0.5, whose scale is 0 although they are not zero.
  if (number.negative && section == 0 && number.scale != 0) out += '-';
  bool decimalWritten = false;
  int next = 0;
  std::size_t src = section;
  while (src < length) {
    char ch = format[src++];
    if (ch == '\0' || ch == ';') break;
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      // More integer digits than the format has places: they all go before the first place.
      while (adjust > 0) {
        out += next < number.count ? number.digits[next++] : '0';
        maybeSeparator();
        --digPos;
        --adjust;
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        char c = '\0';
        // The number has no digit for this place yet. A zero is written only from the first '0' of
        // the format onwards, so 5 with "#00" gives "05" and with "###" gives "5".
        if (adjust < 0) {
          ++adjust;
          c = digPos <= firstDigit ? '0' : '\0';
        } else {
          // When the digits have run out, zeros continue up to the last '0' of the format: 5 with
          // "0.00#" gives "5.00". NUL means the place stays empty.
          c = next < number.count ? number.digits[next++] : digPos > lastDigit ? '0' : '\0';
        }
        if (c != '\0') {
          out += c;
          maybeSeparator();
        }
        // The place is used up whether or not a character was written, which keeps the point and
        // the separators aligned.
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;  // a repeated point is not echoed
        // The point needs something behind it: a '0' place, or digits that are still left. 5 with
        // "0.##" therefore prints "5", not "5.".
        if (lastDigit < 0 || (decimalPos < digitCount && next < number.count)) {
          out += '.';
          decimalWritten = true;
        }
        break;
      case '%':
        out += '%';
        break;
      case ',':
        break;
      case '\'':
      case '"':
        while (src < length && format[src] != '\0' && format[src] != ch) out += format[src++];
        if (src < length && format[src] != '\0') ++src;
        break;
      case '\\':
        if (src < length && format[src] != '\0') out += format[src++];
        break;
      case 'E':
      case 'e': {
        bool positiveSign = false;
        int exponentDigits = 0;
        if (scientific) {
          if (src < length && format[src] == '0') {
            ++exponentDigits;
          } else if (src + 1 < length && format[src] == '+' && format[src + 1] == '0') {
            positiveSign = true;
          } else if (src + 1 < length && format[src] == '-' && format[src + 1] == '0') {
            // "E-0": a sign only when negative.
          } else {
            out += ch;
            break;
          }
          while (++src < length && format[src] == '0') ++exponentDigits;
          if (exponentDigits > 10) exponentDigits = 10;
          // The integer places of the format are taken off the scale. 12345 with "0.00E+00" is
          // rounded to "123" with scale 5, so the exponent is 4 and the text "1.23E+04".
          const int exponent = number.count == 0 ? 0 : number.scale - decimalPos;
          FormatExponent(out, exponent, ch, exponentDigits, positiveSign);
          // Only the first exponent of a section is expanded; a later one is copied as text
          // together with its sign and zeros, so those zeros are not taken for digit places.
          scientific = false;
        } else {
          out += ch;
          if (src < length) {
            if (format[src] == '+' || format[src] == '-') out += format[src++];
            while (src < length && format[src] == '0') out += format[src++];
          }
        }
        break;
      }
      default:
        out += ch;
        break;
    }
  }
  // A negative value that rounded to zero ("-0.00" for floats) gets its sign in front.
  if (number.negative && section == 0 && number.scale == 0 && out.size() > start) out.insert(start, "-");
}

// ---- Numbers -----------------------------------------------------------------------------------------------------

bool FormatInteger(std::string& out, std::uint64_t bits, bool isSigned, int size, std::string_view format,
                   std::string& problem) {
  const bool negative = isSigned && static_cast<std::int64_t>(bits) < 0;
  // Negating in unsigned arithmetic also works for the lowest 64-bit value, whose magnitude does
  // not fit the signed type. The bits of a narrower signed type must arrive sign-extended, because
  // the test for a negative value looks at all 64.
  const std::uint64_t magnitude = negative ? 0 - bits : bits;
  const Specifier specifier = ParseSpecifier(format);
  if (specifier.precisionTooLarge) {
    return Fail(problem, "the precision of " + Quoted(format) + " is above " + std::to_string(MaxPrecision));
  }
  // Clearing bit 0x20 turns an ASCII lower-case letter into upper case and leaves the 0 of a
  // custom format at 0.
  const char upper = static_cast<char>(specifier.symbol & 0xDF);
  // Plain "G" and "D" need no rounding and take this shortcut. "G3" does round to significant
  // digits and goes through the number buffer.
  if (upper == 'G' ? specifier.digits < 1 : upper == 'D') {
    // The sign stands outside the padded width: -5 with "D3" is "-005".
    if (negative) out += '-';
    AppendDecimal(out, magnitude, specifier.digits);
    return true;
  }
  if (upper == 'X') {
    // Negative numbers show their two's complement at the type's width: (-1 as a short).ToString("X") is "FFFF".
    const std::uint64_t value = size < 8 ? bits & ((std::uint64_t{1} << (size * 8)) - 1) : bits;
    AppendHex(out, value, specifier.digits, specifier.symbol == 'x');
    return true;
  }
  NumberBuffer number;
  IntegerDigits(magnitude, negative, number);
  if (specifier.symbol == 0) {
    NumberToStringFormat(out, number, format);
    return true;
  }
  if (!NumberToString(out, number, specifier.symbol, specifier.digits)) {
    return Fail(problem, Quoted(format) +
                             " is no format for an integer; use D, X, N, F, E, G, P, C, R or a custom "
                             "format like \"#,##0\"");
  }
  return true;
}

bool FormatFloating(std::string& out, double value, bool single, std::string_view format, std::string& problem) {
  // NaN and the infinities have no digits, and the digit functions below expect finite values.
  // They are handled before the format is read, so even an invalid format string is accepted for
  // them.
  if (std::isnan(value)) {
    out += "NaN";
    return true;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-Infinity" : "Infinity";
    return true;
  }
  const Specifier specifier = ParseSpecifier(format);
  if (specifier.precisionTooLarge) {
    return Fail(problem, "the precision of " + Quoted(format) + " is above " + std::to_string(MaxPrecision));
  }
  NumberBuffer number;
  int digits = specifier.digits;
  switch (specifier.symbol) {
    case 0: {
      // .NET rounds to 15 (float: 7) significant digits first, then to the format's places.
      const int significant = single ? SingleCustomFormatDigits : DoubleCustomFormatDigits;
      // This first rounding can change the result compared with a standard format. 1.005 becomes
      // exactly "1005" at 15 digits and then rounds up to "1.01" with "0.00", while "F2" works on
      // the exact binary value and gives "1.00".
      RoundableDigits(value, single, significant, false, number);
      RoundNumber(number, significant);
      NumberToStringFormat(out, number, format);
      return true;
    }
    case 'R':
    case 'r':
    case 'G':
    case 'g':
      // "R" ignores its precision, and "G0" means the same as "G".
      if (specifier.symbol == 'R' || specifier.symbol == 'r' || digits <= 0) {
        // Shortest round-trip text; fixed notation while the digits allow it (1E+20 switches to an exponent).
        ShortestDigits(value, single, number);
        // The limit is at least the number of digits held, so the rounding inside NumberToString
        // drops none of them and the text still reads back to the same value.
        const int maxDigits = std::max(number.count, single ? SingleRoundTripDigits : DoubleRoundTripDigits);
        return NumberToString(out, number, specifier.symbol, maxDigits);
      }
      // 1234.5 with "G3" is rounded to "123" with scale 4; four integer digits exceed the
      // precision, so the text is "1.23E+03".
      RoundableDigits(value, single, digits, false, number);
      return NumberToString(out, number, specifier.symbol, digits);
    case 'E':
    case 'e':
      // One digit more than the precision, for the digit before the point. Passing the same
      // `digits` on is right because NumberToString adds its own one.
      RoundableDigits(value, single, (digits < 0 ? DefaultExponentDigits : digits) + 1, false, number);
      return NumberToString(out, number, specifier.symbol, digits);
    case 'C':
    case 'c':
      RoundableDigits(value, single, digits < 0 ? CurrencyDecimalDigits : digits, true, number);
      return NumberToString(out, number, specifier.symbol, digits);
    case 'F':
    case 'f':
    case 'N':
    case 'n':
      RoundableDigits(value, single, digits < 0 ? NumberDecimalDigits : digits, true, number);
      return NumberToString(out, number, specifier.symbol, digits);
    case 'P':
    case 'p':
      // The percent format shows the value times 100: two more places of the value itself.
      RoundableDigits(value, single, (digits < 0 ? PercentDecimalDigits : digits) + 2, true, number);
      return NumberToString(out, number, specifier.symbol, digits);
    default:
      return Fail(problem, Quoted(format) +
                               " is no format for a floating-point number; use F, N, E, G, P, C, R or "
                               "a custom format like \"0.00\"");
  }
}

// ---- TimeSpan ----------------------------------------------------------------------------------------------------

struct SpanParts {
  // The sign is held apart, so the other fields are not negative and can be cast to unsigned for
  // AppendDecimal.
  bool negative;
  std::uint64_t days;
  int hours;
  int minutes;
  int seconds;
  int fraction;  // ticks within the second, 0..9999999
};

SpanParts SplitSpan(std::int64_t ticks) {
  const bool negative = ticks < 0;
  // Unsigned negation covers the smallest tick count as well, which has no positive counterpart in
  // 64 signed bits.
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
  const auto perDay = static_cast<std::uint64_t>(TimeSpan::TicksPerDay);
  const std::uint64_t time = magnitude % perDay;
  // Each field is the time divided by its unit, with the larger units removed by the remainder.
  // 90061 seconds split into 1 day, 1 hour, 1 minute and 1 second.
  return {negative,
          magnitude / perDay,
          static_cast<int>(time / TimeSpan::TicksPerHour),
          static_cast<int>(time / TimeSpan::TicksPerMinute % 60),
          static_cast<int>(time / TimeSpan::TicksPerSecond % 60),
          static_cast<int>(time % TimeSpan::TicksPerSecond)};
}

// The length of the run of equal characters that begins at `at`, which must lie inside the format.
std::size_t RepeatCount(std::string_view format, std::size_t at) {
  std::size_t end = at + 1;
  while (end < format.size() && format[end] == format[at]) ++end;
  return end - at;
}

// A quoted literal starting at format[at]; backslash escapes work inside it. Sets the length used, with quotes.
bool QuotedLiteral(std::string_view format, std::size_t at, std::string& out, std::size_t& used) {
  const char quote = format[at];
  std::size_t pos = at + 1;
  while (pos < format.size()) {
    char ch = format[pos++];
    if (ch == quote) {
      used = pos - at;
      return true;
    }
    if (ch == '\\') {
      // A backslash at the very end has nothing to escape and leaves the quote open. Text already
      // appended stays in `out`; the public functions discard it when formatting fails.
      if (pos >= format.size()) return false;
      out += format[pos++];
    } else {
      out += ch;
    }
  }
  return false;
}

/// The escapes the TimeSpan and DateTime custom formats share: quoted text, "%x" (one specifier on its own, which
/// `single` formats) and "\x". None when `format[at]` starts none of them, else whether the escape is well formed.
template <class Bad, class Single>
std::optional<bool> CustomEscape(std::string& out, std::string_view format, std::size_t at, std::size_t& used, Bad bad,
                                 Single single) {
  switch (format[at]) {
    case '\'':
    case '"':
      if (!QuotedLiteral(format, at, out, used)) return bad("an unclosed quote");
      return true;
    case '%':
      // Refusing "%%" also keeps the recursion through `single` one level deep, because a lone '%'
      // has nothing after it.
      if (at + 1 >= format.size() || format[at + 1] == '%') return bad("a '%' without a specifier after it");
      used = 2;
      return single(format.substr(at + 1, 1));
    case '\\':
      if (at + 1 >= format.size()) return bad("a '\\' with nothing after it");
      // The whole UTF-8 sequence behind the backslash is taken, so the remaining bytes of a
      // multi-byte character are not read as specifiers.
      used = 1 + SequenceLength(format, at + 1);
      out.append(format.substr(at + 1, used - 1));
      return true;
    default:
      return std::nullopt;
  }
}

constexpr int Pow10(int exponent) {
  int value = 1;
  while (exponent-- > 0) value *= 10;
  return value;
}

// Writes the magnitude only; parts.negative is not used, so a negative span shows no sign under a
// custom format. `whole` is the complete format for messages, since `format` can be a
// one-character piece of it during recursion.
bool TimeSpanCustom(std::string& out, const SpanParts& parts, std::string_view format, std::string_view whole,
                    std::string& problem) {
  auto bad = [&](std::string what) { return Fail(problem, "the TimeSpan format " + Quoted(whole) + " has " + what); };
  const auto single = [&](std::string_view one) { return TimeSpanCustom(out, parts, one, whole, problem); };
  std::size_t i = 0;
  while (i < format.size()) {
    const char ch = format[i];
    std::size_t used = 1;
    // An empty result means the character is an ordinary specifier; a present false means the
    // escape was malformed and the message is already stored.
    if (const std::optional<bool> escaped = CustomEscape(out, format, i, used, bad, single)) {
      if (!*escaped) return false;
      i += used;
      continue;
    }
    switch (ch) {
      case 'h':
      case 'm':
      case 's': {
        used = RepeatCount(format, i);
        if (used > 2) return bad("more than two '" + std::string(1, ch) + "'");
        const int value = ch == 'h' ? parts.hours : ch == 'm' ? parts.minutes : parts.seconds;
        AppendDecimal(out, static_cast<std::uint64_t>(value), static_cast<int>(used));
        break;
      }
      case 'f':
      case 'F': {
        used = RepeatCount(format, i);
        if (used > 7) return bad("more than seven '" + std::string(1, ch) + "'");
        // Division cuts the fraction without rounding: 1234567 ticks with "ff" give 12. Up to
        // seven letters are accepted because a tick is a ten-millionth of a second.
        int value = parts.fraction / Pow10(7 - static_cast<int>(used));
        int digits = static_cast<int>(used);
        if (ch == 'F') {
          while (digits > 0 && value % 10 == 0) {
            value /= 10;
            --digits;
          }
          // This leaves the switch, not the loop, so a zero fraction writes nothing and the run of
          // 'F' is still skipped below.
          if (digits == 0) break;
        }
        // The padding restores leading zeros: 50000 ticks with "fff" are 5 milliseconds and must
        // read "005".
        AppendDecimal(out, static_cast<std::uint64_t>(value), digits);
        break;
      }
      case 'd':
        used = RepeatCount(format, i);
        if (used > 8) return bad("more than eight 'd'");
        AppendDecimal(out, parts.days, static_cast<int>(used));
        break;
      default: {
        // Unlike in a DateTime format, separators are not copied through: "h:mm" is refused and
        // "h\:mm" is accepted. The message quotes the complete UTF-8 character, not just its first
        // byte.
        const std::string character(format.substr(i, SequenceLength(format, i)));
        return bad("'" + character + "', which is no specifier: escape it (\\" + character + ") or quote it ('" +
                   character + "')");
      }
    }
    i += used;
  }
  return true;
}

bool FormatTimeSpan(std::string& out, std::int64_t ticks, std::string_view format, std::string& problem) {
  const SpanParts parts = SplitSpan(ticks);
  if (format.empty()) format = "c";
  // A single character is taken as a standard format, and anything longer as a custom one. One
  // custom specifier alone therefore has to be written with a percent sign, like "%h".
  if (format.size() > 1) return TimeSpanCustom(out, parts, format, format, problem);
  switch (format[0]) {
    case 'c':
    case 't':
    case 'T':
      // Constant: [-][d.]hh:mm:ss[.fffffff]
      if (parts.negative) out += '-';
      // Days appear only when there are any: 36 hours print as "1.12:00:00", 12 hours as
      // "12:00:00".
      if (parts.days != 0) {
        AppendDecimal(out, parts.days, 1);
        out += '.';
      }
      AppendDecimal(out, static_cast<std::uint64_t>(parts.hours), 2);
      out += ':';
      AppendDecimal(out, static_cast<std::uint64_t>(parts.minutes), 2);
      out += ':';
      AppendDecimal(out, static_cast<std::uint64_t>(parts.seconds), 2);
      if (parts.fraction != 0) {
        out += '.';
        AppendDecimal(out, static_cast<std::uint64_t>(parts.fraction), 7);
      }
      return true;
    case 'g': {
      // General short: [-][d:]h:mm:ss[.FFFFFFF]
      if (parts.negative) out += '-';
      if (parts.days != 0) {
        AppendDecimal(out, parts.days, 1);
        out += ':';
      }
      AppendDecimal(out, static_cast<std::uint64_t>(parts.hours), 1);
      out += ':';
      AppendDecimal(out, static_cast<std::uint64_t>(parts.minutes), 2);
      out += ':';
      AppendDecimal(out, static_cast<std::uint64_t>(parts.seconds), 2);
      if (parts.fraction != 0) {
        int value = parts.fraction;
        int digits = 7;
        // Ends because the fraction is not zero here. Half a second, 5000000 ticks, shrinks to 5
        // with one digit and prints ".5".
        while (value % 10 == 0) {
          value /= 10;
          --digits;
        }
        out += '.';
        AppendDecimal(out, static_cast<std::uint64_t>(value), digits);
      }
      return true;
    }
    case 'G':
      // General long: [-]d:hh:mm:ss.fffffff
      if (parts.negative) out += '-';
      AppendDecimal(out, parts.days, 1);
      out += ':';
      AppendDecimal(out, static_cast<std::uint64_t>(parts.hours), 2);
      out += ':';
      AppendDecimal(out, static_cast<std::uint64_t>(parts.minutes), 2);
      out += ':';
      AppendDecimal(out, static_cast<std::uint64_t>(parts.seconds), 2);
      out += '.';
      AppendDecimal(out, static_cast<std::uint64_t>(parts.fraction), 7);
      return true;
    default:
      return Fail(problem, "the TimeSpan format " + Quoted(format) + " is no standard one (c, g, G); write \"%" +
                               std::string(format) + "\" for a single custom specifier");
  }
}

// ---- DateTime ----------------------------------------------------------------------------------------------------

struct DateParts {
  DateTime time;
  int year;
  int month;
  int day;
  /// Where the item's text begins in the output: what comes before it is not the item's own.
  std::size_t itemAt;
};

// The UTC offset a local (or unspecified) time had, through Clock's time zone; zero for UTC.
TimeSpan OffsetOf(DateTime time) {
  if (time.Kind() == DateTimeKind::Utc) return TimeSpan::Zero;
  // Marking the time as local first makes an unspecified time follow the same conversion. The
  // difference is the offset: 14:00 local against 12:00 UTC is +2 hours.
  const DateTime local = DateTime::SpecifyKind(time, DateTimeKind::Local);
  return local - Clock::ToUtc(local);
}

void AppendOffset(std::string& out, TimeSpan offset, int style) {
  // style 1: "+1", 2: "+01", 3: "+01:00".
  out += offset < TimeSpan::Zero ? '-' : '+';
  // The sign has been written already, so hours and minutes are taken from the absolute value; an
  // offset of minus five and a half hours prints as "-05:30".
  const TimeSpan magnitude = offset.Duration();
  const auto hours = static_cast<std::uint64_t>(magnitude.Ticks() / TimeSpan::TicksPerHour);
  AppendDecimal(out, hours, style == 1 ? 1 : 2);
  if (style == 3) {
    out += ':';
    AppendDecimal(out, static_cast<std::uint64_t>(magnitude.Minutes()), 2);
  }
}

bool DateTimeCustom(std::string& out, const DateParts& parts, std::string_view format, std::string_view whole,
                    std::string& problem) {
  auto bad = [&](std::string what) { return Fail(problem, "the DateTime format " + Quoted(whole) + " has " + what); };
  const auto single = [&](std::string_view one) { return DateTimeCustom(out, parts, one, whole, problem); };
  const DateTime& time = parts.time;
  std::size_t i = 0;
  while (i < format.size()) {
    const char ch = format[i];
    std::size_t used = 1;
    if (const std::optional<bool> escaped = CustomEscape(out, format, i, used, bad, single)) {
      if (!*escaped) return false;
      i += used;
      continue;
    }
    switch (ch) {
      case 'g':
        used = RepeatCount(format, i);
        out += "A.D.";
        break;
      case 'h': {
        used = RepeatCount(format, i);
        // The twelve-hour clock has no hour 0: both 0 and 12 show as 12, and 13 shows as 1.
        const int hour = time.Hour() % 12 == 0 ? 12 : time.Hour() % 12;
        AppendDecimal(out, static_cast<std::uint64_t>(hour), used >= 2 ? 2 : 1);
        break;
      }
      case 'H':
      case 'm':
      case 's': {
        used = RepeatCount(format, i);
        const int value = ch == 'H' ? time.Hour() : ch == 'm' ? time.Minute() : time.Second();
        AppendDecimal(out, static_cast<std::uint64_t>(value), used >= 2 ? 2 : 1);
        break;
      }
      case 'f':
      case 'F': {
        used = RepeatCount(format, i);
        if (used > 7) return bad("more than seven '" + std::string(1, ch) + "'");
        int value = static_cast<int>(time.Ticks() % TimeSpan::TicksPerSecond) / Pow10(7 - static_cast<int>(used));
        int digits = static_cast<int>(used);
        if (ch == 'F') {
          while (digits > 0 && value % 10 == 0) {
            value /= 10;
            --digits;
          }
          // The check against itemAt protects text in front of the item: in "v.{0:FF}" the point
          // belongs to the surrounding format and stays even when the fraction is zero.
          if (digits == 0) {
            // Nothing to show: a point written just before goes too.
            if (out.size() > parts.itemAt && out.back() == '.') out.pop_back();
            break;
          }
        }
        AppendDecimal(out, static_cast<std::uint64_t>(value), digits);
        break;
      }
      case 't':
        used = RepeatCount(format, i);
        out += used == 1 ? (time.Hour() < 12 ? "A" : "P") : (time.Hour() < 12 ? "AM" : "PM");
        break;
      case 'd':
        used = RepeatCount(format, i);
        if (used <= 2) {
          AppendDecimal(out, static_cast<std::uint64_t>(parts.day), static_cast<int>(used));
        } else {
          std::string_view name = DayNames[static_cast<int>(time.DayOfWeek())];
          out += used == 3 ? name.substr(0, 3) : name;
        }
        break;
      case 'M':
        used = RepeatCount(format, i);
        if (used <= 2) {
          AppendDecimal(out, static_cast<std::uint64_t>(parts.month), static_cast<int>(used));
        } else {
          std::string_view name = MonthNames[parts.month - 1];
          out += used == 3 ? name.substr(0, 3) : name;
        }
        break;
      case 'y':
        used = RepeatCount(format, i);
        if (used <= 2) {
          AppendDecimal(out, static_cast<std::uint64_t>(parts.year % 100), static_cast<int>(used));
        } else {
          // Four or more letters pad with zeros but do not shorten the year. The cap keeps a long
          // run of 'y' from asking for an equally long text.
          AppendDecimal(out, static_cast<std::uint64_t>(parts.year), static_cast<int>(std::min<std::size_t>(used, 99)));
        }
        break;
      case 'z':
        used = RepeatCount(format, i);
        AppendOffset(out, OffsetOf(time), used >= 3 ? 3 : static_cast<int>(used));
        break;
      case 'K':
        // 'K' depends on the kind of the time: "Z" for UTC, an offset such as "+01:00" for local,
        // and nothing for an unspecified kind.
        if (time.Kind() == DateTimeKind::Utc) {
          out += 'Z';
        } else if (time.Kind() == DateTimeKind::Local) {
          AppendOffset(out, OffsetOf(time), 3);
        }
        break;
      case ':':
        out += ':';
        break;
      case '/':
        out += '/';
        break;
      default:
        // Other characters stand for themselves. Copying byte by byte keeps multi-byte UTF-8 text
        // intact, because its bytes match none of the ASCII cases.
        out += ch;
        break;
    }
    i += used;
  }
  return true;
}

bool FormatDateTime(std::string& out, DateTime time, std::string_view format, std::string& problem) {
  if (format.empty()) format = "G";
  // A one-letter format is replaced by a custom pattern and then formatted like any other, so
  // DateTimeCustom does all the writing.
  if (format.size() == 1) {
    switch (format[0]) {
      case 'd':
        format = "MM/dd/yyyy";
        break;
      case 'D':
        format = "dddd, dd MMMM yyyy";
        break;
      case 'f':
        format = "dddd, dd MMMM yyyy HH:mm";
        break;
      case 'F':
        format = "dddd, dd MMMM yyyy HH:mm:ss";
        break;
      case 'g':
        format = "MM/dd/yyyy HH:mm";
        break;
      case 'G':
        format = "MM/dd/yyyy HH:mm:ss";
        break;
      case 'm':
      case 'M':
        format = "MMMM dd";
        break;
      case 'o':
      case 'O':
        format = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        break;
      case 'r':
      case 'R':
        format = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        break;
      case 's':
        format = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        break;
      case 't':
        format = "HH:mm";
        break;
      case 'T':
        format = "HH:mm:ss";
        break;
      case 'u':
        format = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        break;
      case 'U':
        // The only letter that converts the time first. It must happen before the calendar date is
        // computed below, because the conversion can move the time to another day.
        time = time.ToUniversalTime();
        format = "dddd, dd MMMM yyyy HH:mm:ss";
        break;
      case 'y':
      case 'Y':
        format = "yyyy MMMM";
        break;
      default:
        return Fail(problem, "the DateTime format " + Quoted(format) + " is no standard one; write \"%" +
                                 std::string(format) + "\" for a single custom specifier");
    }
  }
  const DateTime::CivilDate date = DateTime::CivilFromDays(EpochDay(time));
  // The output size is read before anything of this item is written, which is what itemAt needs.
  return DateTimeCustom(out, {time, date.year, date.month, date.day, out.size()}, format, format, problem);
}

// ---- Enums -------------------------------------------------------------------------------------------------------

bool FormatEnum(std::string& out, const FormatArg& arg, std::string_view format, std::string& problem) {
  const auto* info = static_cast<const EnumInfo*>(arg.object);
  const auto bits = static_cast<std::int64_t>(arg.bits);
  const bool isSigned = arg.detail != 0;
  // Only a single letter is valid, so anything longer, such as "D2", maps to NUL and ends in the
  // error case.
  char symbol = format.empty() ? 'G' : format.size() == 1 ? format[0] : '\0';
  switch (symbol) {
    case 'G':
    case 'g':
      if (info) {
        out += detail::EnumNameOf(*info, bits);
        return true;
      }
      [[fallthrough]];
    case 'D':
    case 'd': {
      // An empty format means plain "G" for an integer, which cannot fail, so there is no message
      // to pass on.
      std::string unused;
      return FormatInteger(out, arg.bits, isSigned, arg.size, {}, unused);
    }
    case 'X':
    case 'x': {
      // Cuts the value to the width of the underlying type, so -1 in a one-byte enum shows as
      // "FF". The size test avoids a shift by 64, which is undefined.
      const std::uint64_t value = arg.size < 8 ? arg.bits & ((std::uint64_t{1} << (arg.size * 8)) - 1) : arg.bits;
      // Two digits per byte give a fixed width: the value 1 in a one-byte enum is "01". Both
      // letters produce upper-case digits.
      AppendHex(out, value, arg.size * 2, false);
      return true;
    }
    case 'F':
    case 'f':
      if (info) {
        out += detail::EnumFlagsNameOf(*info, bits);
        return true;
      }
      return FormatEnum(out, arg, "D", problem);
    default:
      return Fail(problem, Quoted(format) + " is no enum format; use G (name), D (number), X (hex) or F (flags)");
  }
}

// ---- One value ---------------------------------------------------------------------------------------------------

bool FormatOne(std::string& out, const FormatArg& arg, std::string_view format, std::string& problem) {
  switch (arg.kind) {
    case FormatArg::Kind::Signed:
      return FormatInteger(out, arg.bits, true, arg.size, format, problem);
    case FormatArg::Kind::Unsigned:
      return FormatInteger(out, arg.bits, false, arg.size, format, problem);
    case FormatArg::Kind::Single:
      return FormatFloating(out, arg.real, true, format, problem);
    case FormatArg::Kind::Double:
      return FormatFloating(out, arg.real, false, format, problem);
    case FormatArg::Kind::Bool:
      // bool, char and strings take no format string; one given is ignored.
      out += arg.bits ? "True" : "False";
      return true;
    case FormatArg::Kind::Char:
      out += static_cast<char>(arg.bits);
      return true;
    case FormatArg::Kind::String:
      out += arg.text;
      return true;
    case FormatArg::Kind::TimeSpan:
      return FormatTimeSpan(out, static_cast<std::int64_t>(arg.bits), format, problem);
    case FormatArg::Kind::DateTime:
      return FormatDateTime(out, DateTime(static_cast<std::int64_t>(arg.bits), static_cast<DateTimeKind>(arg.detail)),
                            format, problem);
    case FormatArg::Kind::Enum:
      return FormatEnum(out, arg, format, problem);
    case FormatArg::Kind::Custom:
      try {
        // Exceptions from the value's own conversion are turned into an ordinary format problem,
        // so one failing object does not throw through the formatting call.
        out += arg.call(arg.object, format);
        return true;
      } catch (const std::exception& error) {
        return Fail(problem, std::string("a ToString call threw (") + error.what() + ")");
      } catch (...) {
        return Fail(problem, "a ToString call threw");
      }
  }
  return Fail(problem, "an argument of unknown kind");
}

// ---- Composite format --------------------------------------------------------------------------------------------

bool Compose(std::string& out, std::string_view format, std::span<const FormatArg> args, std::string& problem) {
  const std::size_t length = format.size();
  std::size_t pos = 0;
  auto at = [&](std::size_t p) { return " at position " + std::to_string(p); };
  while (true) {
    while (pos < length) {
      const char ch = format[pos];
      if (ch == '{') {
        if (pos + 1 < length && format[pos + 1] == '{') {
          out += '{';
          pos += 2;
          continue;
        }
        // Leaves only the inner loop that copies text; the item that starts at this brace is
        // parsed below, and the outer loop then returns to copying.
        break;
      }
      if (ch == '}') {
        if (pos + 1 < length && format[pos + 1] == '}') {
          out += '}';
          pos += 2;
          continue;
        }
        return Fail(problem, "a lone '}'" + at(pos) + "; write \"}}\" for a brace");
      }
      out += ch;
      ++pos;
    }
    if (pos >= length) return true;

    const std::size_t itemStart = pos++;
    // The index must follow the brace directly, so "{ 0}" is an error, while spaces after the
    // index are accepted.
    if (pos >= length || !IsDigit(format[pos])) {
      return Fail(problem, "'{'" + at(itemStart) + " is not followed by an argument index; write \"{{\" for a brace");
    }
    int index = 0;
    while (pos < length && IsDigit(format[pos])) {
      index = index * 10 + (format[pos++] - '0');
      if (index >= IndexLimit) return Fail(problem, "the argument index" + at(itemStart) + " is too large");
    }
    while (pos < length && format[pos] == ' ') ++pos;
    // Checked before the item is formatted, since the span access below does no range check of its
    // own.
    if (static_cast<std::size_t>(index) >= args.size()) {
      return Fail(problem, "argument index " + std::to_string(index) + at(itemStart) + " is beyond the " +
                               std::to_string(args.size()) + " argument(s) given");
    }
    bool leftAlign = false;
    int width = 0;
    if (pos < length && format[pos] == ',') {
      ++pos;
      while (pos < length && format[pos] == ' ') ++pos;
      if (pos < length && format[pos] == '-') {
        leftAlign = true;
        ++pos;
      }
      if (pos >= length || !IsDigit(format[pos])) {
        return Fail(problem, "the item" + at(itemStart) + " has a ',' without an alignment number");
      }
      while (pos < length && IsDigit(format[pos])) {
        width = width * 10 + (format[pos++] - '0');
        if (width >= WidthLimit) return Fail(problem, "the alignment of the item" + at(itemStart) + " is too large");
      }
      while (pos < length && format[pos] == ' ') ++pos;
    }
    std::string_view itemFormat;
    if (pos < length && format[pos] == ':') {
      const std::size_t formatStart = ++pos;
      // The item format runs to the next '}', so braces cannot be escaped inside it; "}}" there
      // ends the item at the first brace.
      while (pos < length && format[pos] != '}') {
        if (format[pos] == '{') return Fail(problem, "a '{' inside the format of the item" + at(itemStart));
        ++pos;
      }
      itemFormat = format.substr(formatStart, pos - formatStart);
    }
    if (pos >= length) return Fail(problem, "the item" + at(itemStart) + " is not closed with '}'");
    if (format[pos] != '}') {
      return Fail(problem, "unexpected '" + std::string(1, format[pos]) + "' in the item" + at(itemStart));
    }
    ++pos;

    // The item goes straight into `out`; a right alignment's padding is put in front of it afterwards.
    const std::size_t itemAt = out.size();
    if (!FormatOne(out, args[static_cast<std::size_t>(index)], itemFormat, problem)) return false;
    // The width counts characters, not bytes, so "¤5" takes two columns. 42 in "{0,5}" gets three
    // spaces in front; text longer than the width is left whole.
    const std::size_t shown = CodePoints(std::string_view(out).substr(itemAt));
    const std::size_t padding = static_cast<std::size_t>(width) > shown ? static_cast<std::size_t>(width) - shown : 0;
    if (leftAlign) {
      out.append(padding, ' ');
    } else {
      out.insert(itemAt, padding, ' ');
    }
  }
}

}  // namespace

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  // An estimate that saves reallocations; longer results still grow the string.
  out.reserve(format.size() + 16 * args.size());
  FormatArgsTo(out, format, args);
  return out;
}

// Appends to `out` and leaves earlier content in place. `format` and any text in the arguments
// must not point into `out`, because growing the string can move its buffer while they are still
// being read.
void FormatArgsTo(std::string& out, std::string_view format, std::span<const FormatArg> args) {
  const std::size_t start = out.size();
  std::string problem;
  if (Compose(out, format, args, problem)) return;
  Debug::LogError("FORMAT: " + problem + "; " + Quoted(format) + " is shown unformatted");
  // Items before the faulty one may already have been written. Cutting back to the old length
  // removes them, so the reader sees the raw format string once and no mixture.
  out.resize(start);
  out += format;
}

// Takes the format of a single item, such as "D4", without braces or alignment. On failure any
// partial text is dropped and the format string itself is returned, so the caller gets a string in
// either case.
std::string FormatValue(const FormatArg& value, std::string_view formatString) {
  std::string out;
  std::string problem;
  if (FormatOne(out, value, formatString, problem)) return out;
  Debug::LogError("FORMAT: " + problem + "; the format string is shown instead of the value");
  return std::string(formatString);
}

}  // namespace engine
