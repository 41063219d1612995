// EnumTable: lookups over the type-erased tables and the family registry.
#include "platform/core/EnumTable.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/engine/Statics.h"

namespace engine {
namespace detail {
namespace {

// Converts enum values to text and text to values through EnumInfo tables, with values carried as
// 64-bit integers whatever the enum's own type. The detail functions do the searching, range
// checks and flag splitting; EnumFamily wraps one table for callers that hold plain ints, and
// EnumFamilies finds such wrappers by number or name. The families sit in one shared registry that
// Clear and the statics reset empty, so registration has to come before lookup, and again after
// either.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b, bool ignoreCase) {
  if (a.size() != b.size()) return false;
  if (!ignoreCase) return a == b;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

std::string_view Trim(std::string_view text) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The bits of a value as the unsigned number of the underlying type's width.
std::uint64_t UnsignedBits(const EnumInfo& info, std::int64_t bits) {
  auto value = static_cast<std::uint64_t>(bits);
  // Drops the sign extension: -1 from a one-byte type becomes 255. Eight-byte types skip this
  // because shifting by 64 is undefined.
  if (info.size < 8) value &= (std::uint64_t{1} << (info.size * 8)) - 1;
  return value;
}

// A number in the text, if it is one and fits the underlying type.
std::optional<std::int64_t> ParseNumber(const EnumInfo& info, std::string_view text) {
  if (text.empty()) return std::nullopt;
  bool negative = text.front() == '-';
  if (text.front() == '+' || negative) text.remove_prefix(1);
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  std::uint64_t magnitude = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // Refuses trailing characters, as in "12ab", and magnitudes beyond 64 bits.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const int bits = info.size * 8;
  if (info.isSigned) {
    const std::uint64_t limit = std::uint64_t{1} << (bits - 1);  // |min|; max is one less
    // For one signed byte the limit is 128, so -128 passes while 128 is refused.
    if (negative ? magnitude > limit : magnitude >= limit) return std::nullopt;
    // Negating while still unsigned lets the lowest 64-bit value through without signed overflow.
    return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
  }
  if (negative && magnitude != 0) return std::nullopt;
  if (bits < 64 && magnitude > (std::uint64_t{1} << bits) - 1) return std::nullopt;
  return static_cast<std::int64_t>(magnitude);
}

}  // namespace

// Scans in table order, so of several names for one value the first listed wins. `bits` must be
// widened the same way as the table's values.
const EnumEntry* EnumFind(const EnumInfo& info, std::int64_t bits) {
  for (const EnumEntry& entry : info.entries) {
    if (entry.value == bits) return &entry;
  }
  return nullptr;
}

std::string EnumNumberText(const EnumInfo& info, std::int64_t bits) {
  return info.isSigned ? std::to_string(bits) : std::to_string(UnsignedBits(info, bits));
}

std::string EnumNameOf(const EnumInfo& info, std::int64_t bits) {
  const EnumEntry* entry = EnumFind(info, bits);
  return entry ? std::string(entry->name) : EnumNumberText(info, bits);
}

std::string EnumLowerNameOf(const EnumInfo& info, std::int64_t bits) {
  std::string name = EnumNameOf(info, bits);
  std::transform(name.begin(), name.end(), name.begin(), LowerAscii);
  return name;
}

std::string EnumFlagsNameOf(const EnumInfo& info, std::int64_t bits) {
  // Members sorted by unsigned value, the first declared first among equals.
  std::vector<const EnumEntry*> sorted;
  for (const EnumEntry& entry : info.entries) sorted.push_back(&entry);
  std::stable_sort(sorted.begin(), sorted.end(), [&](const EnumEntry* a, const EnumEntry* b) {
    return UnsignedBits(info, a->value) < UnsignedBits(info, b->value);
  });
  std::uint64_t rest = UnsignedBits(info, bits);
  if (rest == 0) {
    return !sorted.empty() && sorted.front()->value == 0 ? std::string(sorted.front()->name) : std::string("0");
  }
  // A member that names the whole combination wins before any splitting.
  if (const EnumEntry* exact = EnumFind(info, bits)) return std::string(exact->name);
  // From the largest member down, take each member whose bits are all still present.
  std::vector<const EnumEntry*> taken;
  for (std::size_t i = sorted.size(); i-- > 0;) {
    std::uint64_t member = UnsignedBits(info, sorted[i]->value);
    if (member == 0) break;
    // With Read 1, Write 2, ReadWrite 3 and Execute 4, the value 7 takes Execute, then ReadWrite;
    // nothing is left for Write or Read, and the text becomes "ReadWrite, Execute".
    if ((rest & member) == member) {
      rest -= member;
      taken.push_back(sorted[i]);
    }
  }
  // A bit that no taken member covers makes the whole value print as its number, not as a partial
  // list.
  if (rest != 0) return EnumNumberText(info, bits);
  std::string text;
  for (std::size_t i = taken.size(); i-- > 0;) {
    if (!text.empty()) text += ", ";
    text += taken[i]->name;
  }
  return text;
}

std::optional<std::int64_t> EnumParseOf(const EnumInfo& info, std::string_view text, bool ignoreCase) {
  std::int64_t combined = 0;
  bool any = false;
  while (true) {
    std::size_t comma = text.find(',');
    std::string_view part = Trim(text.substr(0, comma));
    // Numbers and names may be mixed, and "1, 4" gives 1 | 4 = 5. An empty piece, as after a
    // trailing comma, is neither, and one bad piece fails the whole text.
    std::optional<std::int64_t> value = ParseNumber(info, part);
    if (!value) {
      for (const EnumEntry& entry : info.entries) {
        if (SameName(entry.name, part, ignoreCase)) {
          value = entry.value;
          break;
        }
      }
    }
    if (!value) return std::nullopt;
    combined |= *value;
    any = true;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return any ? std::optional<std::int64_t>(combined) : std::nullopt;
}

}  // namespace detail

// Keeps a pointer to `info`, which must outlive the family. Member values are narrowed to int.
EnumFamily::EnumFamily(int number, const EnumInfo& info, std::string fullName)
    : _number(number), _info(&info), _fullName(std::move(fullName)) {
  for (const EnumEntry& entry : info.entries) _members.push_back({entry.name, static_cast<int>(entry.value)});
}

std::string EnumFamily::NameOf(int value) const {
  // Widen the int the way the enum's own values were widened, so unsigned members match.
  std::int64_t bits = value;
  // For a four-byte unsigned enum, 0x80000000 reaches here as the int -2147483648 and must become
  // 2147483648 again to match its entry.
  if (!_info->isSigned && _info->size < 8) bits = static_cast<std::int64_t>(detail::UnsignedBits(*_info, bits));
  return detail::EnumNameOf(*_info, bits);
}

std::optional<int> EnumFamily::ValueOf(std::string_view name, bool ignoreCase) const {
  auto bits = detail::EnumParseOf(*_info, name, ignoreCase);
  if (!bits) return std::nullopt;
  return static_cast<int>(*bits);
}

namespace {

struct FamilyRegistry {
  std::map<int, EnumFamily> byNumber;
};

// Created on first use, so the map exists even when a registration runs during static
// initialisation.
FamilyRegistry& Registry() {
  static FamilyRegistry registry;
  static StaticReset reset([] { Registry().byNumber.clear(); });
  return registry;
}

}  // namespace

bool EnumFamilies::RegisterTable(int number, const EnumInfo& info, const std::type_info& type) {
  auto& families = Registry().byNumber;
  auto found = families.find(number);
  if (found != families.end()) {
    // The table's address is its identity: repeating the same registration succeeds and changes
    // nothing.
    if (&found->second.Info() == &info) return true;
    Debug::LogError("ENUM: family " + std::to_string(number) + " is already " + found->second.FullName() + "; give " +
                    FullTypeName(type) + " another number");
    return false;
  }
  // The map is keyed by number only, so finding the table under a second number takes a scan.
  for (const auto& [taken, family] : families) {
    if (&family.Info() == &info) {
      Debug::LogError("ENUM: " + family.FullName() + " is already family " + std::to_string(taken) +
                      "; register it under one number only");
      return false;
    }
  }
  families.emplace(number, EnumFamily(number, info, FullTypeName(type)));
  return true;
}

// The pointer stays good while other families are added, as std::map does not move its nodes, but
// not past Clear or a statics reset.
const EnumFamily* EnumFamilies::Find(int number) {
  auto& families = Registry().byNumber;
  auto found = families.find(number);
  return found == families.end() ? nullptr : &found->second;
}

const EnumFamily* EnumFamilies::Find(std::string_view familyName) {
  const EnumFamily* byShortName = nullptr;
  for (const auto& [number, family] : Registry().byNumber) {
    if (family.FullName() == familyName) return &family;
    // Only remembered, because a later family may match by full name, which takes precedence.
    // Between equal short names the lowest number wins.
    if (!byShortName && family.Name() == familyName) byShortName = &family;
  }
  return byShortName;
}

// An unknown family is logged and yields the plain number, so callers get text either way.
std::string EnumFamilies::NameOf(int number, int value) {
  if (const EnumFamily* family = Find(number)) return family->NameOf(value);
  Debug::LogError("ENUM: no enum family " + std::to_string(number) +
                  " is registered; register it with EnumFamilies::Register<E>(" + std::to_string(number) + ")");
  return std::to_string(value);
}

std::vector<int> EnumFamilies::Numbers() {
  std::vector<int> numbers;
  for (const auto& [number, family] : Registry().byNumber) numbers.push_back(number);
  return numbers;
}

void EnumFamilies::Clear() { Registry().byNumber.clear(); }

}  // namespace engine
