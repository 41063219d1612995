// PlayerPrefArrayInt: an int-list setting kept in the preferences store as comma-separated text ("1,5,10").
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tovan {

struct PlayerPrefArrayInt {
  std::string key;
  std::vector<int> defaultValue;

  PlayerPrefArrayInt() = default;
  PlayerPrefArrayInt(std::string key, std::vector<int> defaultValue)
      : key(std::move(key)), defaultValue(std::move(defaultValue)) {}

  /// SavedData.
  std::vector<int> Value() const { return SavedData(); }
  /// The stored text, or the default's text when absent, read as ints; a text that does not read is logged and
  /// the default is used.
  std::vector<int> SavedData() const;
  /// Stores the values as their text.
  void SetSavedData(std::span<const int> values) const;
};

namespace detail {

/// `text` read as an int list, or `fallback` with an error log naming `key` when it does not read.
std::vector<int> ReadIntListOr(const std::string& key, std::string_view text, std::span<const int> fallback);
/// The stored text of `key`, or the text of `fallback` when the key is absent.
std::string StoredIntListText(const std::string& key, std::span<const int> fallback);
/// The stored list of `key` (or `fallback` when absent or unreadable).
std::vector<int> SavedIntList(const std::string& key, std::span<const int> fallback);

}  // namespace detail
}  // namespace tovan
