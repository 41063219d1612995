// Format: the system's text formatter; .NET composite and numeric format strings with the invariant culture.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/DateTime.h"
#include "platform/core/EnumTable.h"
#include "platform/core/TimeSpan.h"

namespace engine {

/// One argument of a Format call, reduced to a few kinds. It refers to the caller's value, so it lives only for
/// the call; all formatting happens in Format.cpp.
struct FormatArg {
  enum class Kind : std::uint8_t {
    Signed,
    Unsigned,
    Single,
    Double,
    Bool,
    Char,
    String,
    TimeSpan,
    DateTime,
    Enum,
    Custom
  };
  /// Formats a value of a type with a ToString member; may throw (the formatter catches it).
  using CustomFormatter = std::string (*)(const void* object, std::string_view formatString);

  Kind kind = Kind::Signed;
  /// Bytes of the integer (or enum's underlying) type, for hexadecimal output.
  std::uint8_t size = 0;
  /// An enum's underlying type is signed; a DateTime's kind.
  std::uint8_t detail = 0;
  /// Integers, bool, char, enum bits, TimeSpan and DateTime ticks (signed values in two's complement).
  std::uint64_t bits = 0;
  double real = 0.0;
  std::string_view text;
  /// The object of a Custom argument, or the EnumInfo of an Enum argument (null without a table).
  const void* object = nullptr;
  CustomFormatter call = nullptr;

  template <class T>
  static FormatArg From(const T& value);
};

/// Formats `format` with its items replaced: "{index[,alignment][:formatString]}", with "{{" and "}}" for braces.
/// Malformed text (unbalanced braces, an index beyond the arguments, a format string the argument's type rejects)
/// logs one error and gives `format` back unchanged. Never throws.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);
/// FormatArgs appended to `out`, for a caller that keeps its buffer (clear() keeps the capacity).
void FormatArgsTo(std::string& out, std::string_view format, std::span<const FormatArg> args);

/// One value with a format string, as value.ToString(formatString) would give it. A format string the value's type
/// rejects logs one error and gives `formatString` back unchanged.
std::string FormatValue(const FormatArg& value, std::string_view formatString);

/// Format("{0:D4} of {1}", 7, total): integers, float, double, bool ("True"/"False"), strings, char, TimeSpan,
/// DateTime, enums and types with a ToString() member (given the item's format string if it takes one).
/// - Numbers take the .NET standard formats (D, X, N, F, E, G, P, C, R with a precision) and custom ones
///   ("0.00", "#,##0", "+0;-0;0"); floats round their exact binary value, half away from zero.
/// - TimeSpan takes "c" (the default), "g", "G" and custom formats ("mm\:ss"; literals escaped or quoted).
/// - DateTime takes the invariant standard formats ("G" the default, "o", "d", "s", ...) and custom ones.
/// - Enums show the member name where the enum has a table (else the number); "D" the number, "X" hex digits of the
///   underlying type's width, "F" the flags ("Top, Right").
/// - bool, char and text ignore a format string.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatArgs(format, {});
  } else {
    const FormatArg list[] = {FormatArg::From(args)...};
    return FormatArgs(format, list);
  }
}

/// Format appended to `out`.
template <class... Args>
void FormatTo(std::string& out, std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    FormatArgsTo(out, format, {});
  } else {
    const FormatArg list[] = {FormatArg::From(args)...};
    FormatArgsTo(out, format, list);
  }
}

/// The value as text with a .NET format string: ToString(7, "D4") is "0007".
template <class T>
std::string ToString(const T& value, std::string_view formatString = {}) {
  return FormatValue(FormatArg::From(value), formatString);
}

namespace detail {

template <class T>
concept HasFormattedToString = requires(const T& value, std::string_view format) {
  { value.ToString(format) } -> std::convertible_to<std::string>;
};
template <class T>
concept HasPlainToString = requires(const T& value) {
  { value.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
std::string CallToString(const void* object, std::string_view formatString) {
  const T& value = *static_cast<const T*>(object);
  if constexpr (HasFormattedToString<T>) {
    return std::string(value.ToString(formatString));
  } else {
    return std::string(value.ToString());
  }
}

template <class T>
inline constexpr bool IsCharacterType = std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> ||
                                        std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>;

}  // namespace detail

template <class T>
FormatArg FormatArg::From(const T& value) {
  using D = std::remove_cvref_t<T>;
  FormatArg arg;
  if constexpr (std::is_same_v<D, bool>) {
    arg.kind = Kind::Bool;
    arg.bits = value ? 1 : 0;
  } else if constexpr (std::is_same_v<D, char>) {
    arg.kind = Kind::Char;
    arg.bits = static_cast<unsigned char>(value);
  } else if constexpr (detail::IsCharacterType<D>) {
    static_assert(sizeof(D) == 0, "wide and UTF character types are not formatted; convert to UTF-8 text first");
  } else if constexpr (std::is_integral_v<D>) {
    arg.kind = std::is_signed_v<D> ? Kind::Signed : Kind::Unsigned;
    arg.size = sizeof(D);
    arg.bits = static_cast<std::uint64_t>(value);
  } else if constexpr (std::is_same_v<D, float>) {
    arg.kind = Kind::Single;
    arg.real = value;
  } else if constexpr (std::is_floating_point_v<D>) {
    arg.kind = Kind::Double;
    arg.real = static_cast<double>(value);
  } else if constexpr (std::is_enum_v<D>) {
    using U = std::underlying_type_t<D>;
    arg.kind = Kind::Enum;
    arg.size = sizeof(U);
    arg.detail = std::is_signed_v<U> ? 1 : 0;
    arg.bits = static_cast<std::uint64_t>(detail::EnumBits(value));
    if constexpr (EnumHasTable<D>) arg.object = &EnumTableOf<D>();
  } else if constexpr (std::is_same_v<D, TimeSpan>) {
    arg.kind = Kind::TimeSpan;
    arg.bits = static_cast<std::uint64_t>(value.Ticks());
  } else if constexpr (std::is_same_v<D, DateTime>) {
    arg.kind = Kind::DateTime;
    arg.bits = static_cast<std::uint64_t>(value.Ticks());
    arg.detail = static_cast<std::uint8_t>(value.Kind());
  } else if constexpr (std::is_array_v<D> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<D>>, char>) {
    // A char array (a string literal): up to its first NUL, never past its end.
    arg.kind = Kind::String;
    std::size_t length = 0;
    while (length < std::extent_v<D> && value[length] != '\0') ++length;
    arg.text = std::string_view(value, length);
  } else if constexpr (std::is_same_v<std::decay_t<D>, const char*> || std::is_same_v<std::decay_t<D>, char*>) {
    arg.kind = Kind::String;
    arg.text = value ? std::string_view(value) : std::string_view();
  } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
    arg.kind = Kind::String;
    arg.text = std::string_view(value);
  } else if constexpr (detail::HasFormattedToString<D> || detail::HasPlainToString<D>) {
    arg.kind = Kind::Custom;
    arg.object = &value;
    arg.call = &detail::CallToString<D>;
  } else {
    static_assert(sizeof(D) == 0,
                  "Format takes numbers, bool, text, char, enums, TimeSpan, DateTime and types "
                  "with a ToString() member");
  }
  return arg;
}

}  // namespace engine
