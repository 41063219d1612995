// EnumTable: name tables for enums from one declaration, name/number conversion, flag operators and enum families.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/ForEach.h"

namespace engine {

/// One member of a name table: its declared name and its value widened to 64 bits (unsigned values keep their bits).
struct EnumEntry {
  std::string_view name;
  std::int64_t value;
};

/// The type-erased name table of one enum, in declaration order; built at compile time, never changes.
struct EnumInfo {
  /// The enum's name as declared, without namespaces ("PointDirection").
  std::string_view name;
  std::span<const EnumEntry> entries;
  /// Size of the underlying type in bytes.
  std::uint8_t size;
  bool isSigned;
};

namespace detail {

// Ordinary lookup finds this; the real tables are found through argument-dependent lookup in the enum's namespace.
void TovanEnumInfo(...) = delete;

template <class E>
concept HasEnumTable = std::is_enum_v<E> && requires {
  { TovanEnumInfo(static_cast<E*>(nullptr)) } -> std::same_as<const EnumInfo&>;
};

template <class E>
const EnumInfo& InfoOf() {
  return TovanEnumInfo(static_cast<E*>(nullptr));
}

template <class E>
constexpr std::int64_t EnumBits(E value) {
  return static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value));
}

template <class E>
constexpr E EnumFromBits(std::int64_t bits) {
  return static_cast<E>(static_cast<std::underlying_type_t<E>>(bits));
}

// Reads a member's value out of "Name" or "Name = expression": the cast makes the member an EnumEater, whose
// assignment swallows the expression. The member itself comes from a block-scope copy of the enum.
struct EnumEater {
  std::int64_t bits;
  template <class T>
  constexpr explicit EnumEater(T value) : bits(static_cast<std::int64_t>(value)) {}
  template <class T>
  constexpr EnumEater operator=(const T&) const {
    return *this;
  }
};

// "TopRight = Top | Right" -> "TopRight".
constexpr std::string_view EnumMemberName(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && (text[begin] == ' ' || text[begin] == '\t' || text[begin] == '\n')) ++begin;
  std::size_t end = begin;
  while (end < text.size()) {
    char c = text[end];
    bool identifier = c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!identifier) break;
    ++end;
  }
  return text.substr(begin, end - begin);
}

const EnumEntry* EnumFind(const EnumInfo& info, std::int64_t bits);
std::string EnumNumberText(const EnumInfo& info, std::int64_t bits);
std::string EnumNameOf(const EnumInfo& info, std::int64_t bits);
std::string EnumFlagsNameOf(const EnumInfo& info, std::int64_t bits);
std::optional<std::int64_t> EnumParseOf(const EnumInfo& info, std::string_view text, bool ignoreCase);
std::string EnumLowerNameOf(const EnumInfo& info, std::int64_t bits);

}  // namespace detail

/// True when E was declared with TOVAN_ENUM or has names attached with TOVAN_ENUM_NAMES.
template <class E>
inline constexpr bool EnumHasTable = detail::HasEnumTable<E>;

/// The type-erased table of E.
template <class E>
const EnumInfo& EnumTableOf() {
  static_assert(EnumHasTable<E>, "declare the enum with TOVAN_ENUM or attach names with TOVAN_ENUM_NAMES");
  return detail::InfoOf<E>();
}

/// The member's name; a value that is no member gives its number ("42"). Where members share a value, the first
/// declared wins.
template <class E>
std::string EnumName(E value) {
  return detail::EnumNameOf(EnumTableOf<E>(), detail::EnumBits(value));
}

/// The member's name as a view of the table's static text, for a caller that must not allocate; empty for a value
/// that is no member.
template <class E>
std::string_view EnumNameView(E value) {
  const EnumEntry* entry = detail::EnumFind(EnumTableOf<E>(), detail::EnumBits(value));
  return entry ? entry->name : std::string_view();
}

/// The member's name in lower case (ASCII), as analytics names use it; a value that is no member gives its number.
template <class E>
std::string EnumLowerName(E value) {
  return detail::EnumLowerNameOf(EnumTableOf<E>(), detail::EnumBits(value));
}

/// Reads a member name, a number ("3", "-1") or a comma-separated list of either (combined with |); surrounding
/// spaces are ignored. A number need not be a member but must fit the underlying type. Nothing on any other text.
template <class E>
std::optional<E> EnumParse(std::string_view text, bool ignoreCase = false) {
  auto bits = detail::EnumParseOf(EnumTableOf<E>(), text, ignoreCase);
  if (!bits) return std::nullopt;
  return detail::EnumFromBits<E>(*bits);
}

template <class E>
bool EnumIsDefined(E value) {
  return detail::EnumFind(EnumTableOf<E>(), detail::EnumBits(value)) != nullptr;
}

template <class E>
std::size_t EnumCount() {
  return EnumTableOf<E>().entries.size();
}

/// Every member in declaration order (members sharing a value all appear).
template <class E>
const std::vector<E>& EnumValues() {
  static const std::vector<E> values = [] {
    std::vector<E> result;
    for (const EnumEntry& entry : EnumTableOf<E>().entries) result.push_back(detail::EnumFromBits<E>(entry.value));
    return result;
  }();
  return values;
}

/// Every member name in declaration order.
template <class E>
const std::vector<std::string_view>& EnumNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> result;
    for (const EnumEntry& entry : EnumTableOf<E>().entries) result.push_back(entry.name);
    return result;
  }();
  return names;
}

/// One member of a family as data sees it: a name and an int value.
struct EnumMember {
  std::string_view name;
  int value;
};

/// An enum registered under a number, so data can name it by that number or by its name.
class EnumFamily {
 public:
  EnumFamily(int number, const EnumInfo& info, std::string fullName);

  int Number() const { return _number; }
  /// The enum's declared name ("PointDirection").
  std::string_view Name() const { return _info->name; }
  /// The name with namespaces joined by dots ("Mobrix.PointDirection").
  const std::string& FullName() const { return _fullName; }
  /// Members in declaration order with their int values.
  const std::vector<EnumMember>& Members() const { return _members; }
  const EnumInfo& Info() const { return *_info; }

  /// The member name of `value`, or its number as text.
  std::string NameOf(int value) const;
  /// The value of a member name or number text (see EnumParse).
  std::optional<int> ValueOf(std::string_view name, bool ignoreCase = false) const;

 private:
  int _number;
  const EnumInfo* _info;
  std::string _fullName;
  std::vector<EnumMember> _members;
};

/// The registry of enum families. Holds run-time state: Statics::ResetAll empties it.
class EnumFamilies {
 public:
  /// Registers E as family `number`. Registering the same pair again is harmless; a number or an enum already
  /// taken by another registration is refused with an error log. Returns whether E is now family `number`.
  template <class E>
  static bool Register(int number) {
    return RegisterTable(number, EnumTableOf<E>(), typeid(E));
  }

  /// The family registered under `number`; null when there is none. Valid until the registry is reset.
  static const EnumFamily* Find(int number);
  /// The family whose full name ("Mobrix.PointDirection") or declared name ("PointDirection") is `familyName`.
  static const EnumFamily* Find(std::string_view familyName);
  /// The member name of `value` in family `number`; its number as text when it is no member or, with an error
  /// log, when the family is unknown.
  static std::string NameOf(int number, int value);
  /// Family numbers in ascending order.
  static std::vector<int> Numbers();
  static void Clear();

 private:
  static bool RegisterTable(int number, const EnumInfo& info, const std::type_info& type);
};

}  // namespace engine

// ---- Declaration macros -------------------------------------------------------------------------------------------
//
// One table entry from "Member" or "Member = expression"; an empty argument (a trailing comma) gives nothing.
#define TOVAN_ENUM_DETAIL_ENTRY(data, ...) \
  __VA_OPT__({::engine::detail::EnumMemberName(#__VA_ARGS__), ((::engine::detail::EnumEater)__VA_ARGS__).bits}, )
#define TOVAN_ENUM_DETAIL_NAMED_ENTRY(Enum, ...) \
  __VA_OPT__({#__VA_ARGS__, ::engine::detail::EnumBits(Enum::__VA_ARGS__)}, )

#define TOVAN_ENUM_DETAIL_INFO(Enum, Underlying, entries)                                                    \
  static constexpr ::engine::EnumInfo tovanEnumInfo_{#Enum, ::std::span<const ::engine::EnumEntry>(entries), \
                                                     static_cast<::std::uint8_t>(sizeof(Underlying)),        \
                                                     ::std::is_signed_v<Underlying>};                        \
  return tovanEnumInfo_;

/// Declares `enum class Name : Underlying { members... }` and its name table, at namespace scope in any namespace:
///   TOVAN_ENUM(PointDirection, std::uint8_t, None = 0, Top = 1, Right = 2, TopRight = Top | Right)
/// Members may have explicit values, negative values and values computed from earlier members; up to 342 of them.
#define TOVAN_ENUM(Name, Underlying, ...)                                                                     \
  enum class Name : Underlying { __VA_ARGS__ };                                                               \
  [[maybe_unused]] inline const ::engine::EnumInfo& TovanEnumInfo(Name*) {                                    \
    /* A plain copy of the enum, so that member expressions like "Top | Right" mean what they meant above. */ \
    enum TovanEnumPlain_ : Underlying { __VA_ARGS__ };                                                        \
    static constexpr ::engine::EnumEntry tovanEnumEntries_[] = {                                              \
        TOVAN_FOR_EACH(TOVAN_ENUM_DETAIL_ENTRY, Name, __VA_ARGS__)};                                          \
    TOVAN_ENUM_DETAIL_INFO(Name, Underlying, tovanEnumEntries_)                                               \
  }

/// Attaches a name table to an enum declared elsewhere; put it in the enum's namespace and list the member names:
///   TOVAN_ENUM_NAMES(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork)
#define TOVAN_ENUM_NAMES(Enum, ...)                                                 \
  [[maybe_unused]] inline const ::engine::EnumInfo& TovanEnumInfo(Enum*) {          \
    static constexpr ::engine::EnumEntry tovanEnumEntries_[] = {                    \
        TOVAN_FOR_EACH(TOVAN_ENUM_DETAIL_NAMED_ENTRY, Enum, __VA_ARGS__)};          \
    TOVAN_ENUM_DETAIL_INFO(Enum, ::std::underlying_type_t<Enum>, tovanEnumEntries_) \
  }

/// Gives a flag enum |, &, ^, ~, |=, &=, ^= and HasFlag(value, flag) (true when every bit of `flag` is set);
/// put it in the enum's namespace.
#define TOVAN_ENUM_FLAGS(Enum)                                                       \
  [[maybe_unused]] constexpr Enum operator|(Enum a, Enum b) {                        \
    using U = ::std::underlying_type_t<Enum>;                                        \
    return static_cast<Enum>(static_cast<U>(static_cast<U>(a) | static_cast<U>(b))); \
  }                                                                                  \
  [[maybe_unused]] constexpr Enum operator&(Enum a, Enum b) {                        \
    using U = ::std::underlying_type_t<Enum>;                                        \
    return static_cast<Enum>(static_cast<U>(static_cast<U>(a) & static_cast<U>(b))); \
  }                                                                                  \
  [[maybe_unused]] constexpr Enum operator^(Enum a, Enum b) {                        \
    using U = ::std::underlying_type_t<Enum>;                                        \
    return static_cast<Enum>(static_cast<U>(static_cast<U>(a) ^ static_cast<U>(b))); \
  }                                                                                  \
  [[maybe_unused]] constexpr Enum operator~(Enum a) {                                \
    using U = ::std::underlying_type_t<Enum>;                                        \
    return static_cast<Enum>(static_cast<U>(~static_cast<U>(a)));                    \
  }                                                                                  \
  [[maybe_unused]] constexpr Enum& operator|=(Enum& a, Enum b) { return a = a | b; } \
  [[maybe_unused]] constexpr Enum& operator&=(Enum& a, Enum b) { return a = a & b; } \
  [[maybe_unused]] constexpr Enum& operator^=(Enum& a, Enum b) { return a = a ^ b; } \
  [[maybe_unused]] constexpr bool HasFlag(Enum value, Enum flag) { return (value & flag) == flag; }
