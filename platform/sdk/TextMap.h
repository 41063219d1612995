// TextMap: a text-to-text map that keeps the order in which keys were first added, as vendor SDKs take event values.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk {

/// One key and value as an event is sent: views of the caller's texts, valid for the call only (the SDK keeps a copy).
using TextEntryView = std::pair<std::string_view, std::string_view>;

class TextMap {
 public:
  using Entry = std::pair<std::string, std::string>;

  TextMap() = default;
  TextMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.first, entry.second);
  }

  /// Adds the key, or replaces its value in place; returns true when the key was already there.
  bool Set(const std::string& key, std::string value) {
    for (Entry& entry : _entries) {
      if (entry.first == key) {
        entry.second = std::move(value);
        return true;
      }
    }
    _entries.emplace_back(key, std::move(value));
    return false;
  }
  /// The value of `key`, or nullptr.
  const std::string* Find(const std::string& key) const {
    for (const Entry& entry : _entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }

  const std::vector<Entry>& entries() const { return _entries; }
  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  bool operator==(const TextMap& other) const = default;

 private:
  std::vector<Entry> _entries;
};

}  // namespace sdk
