// ByLevelCollection: tables of values by player level, published as JSON under one remote key:
//   {"data": [{"key": 0, "value": 30}, {"key": 10, "value": 45}]}   30 from level 0, 45 from level 10.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kernel/remote/RemoteConfigKey.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

struct KeyConditionBase {
  /// The first level from which the entry holds.
  std::int32_t key = 0;
  TOVAN_RECORD(KeyConditionBase, key)
};

struct IntKeyCondition : KeyConditionBase {
  std::int32_t value = 0;
  TOVAN_RECORD_DERIVED(IntKeyCondition, KeyConditionBase, value)
};

struct StringByCondition : KeyConditionBase {
  std::string value;
  TOVAN_RECORD_DERIVED(StringByCondition, KeyConditionBase, value)
};

/// The value of the last entry whose key is at most `level`, walking in order and stopping at the first entry past
/// it; null when even the first entry is past it.
template <class Entry>
const auto* FindByLevel(const std::vector<Entry>& data, int level) {
  const decltype(Entry::value)* found = nullptr;
  for (const Entry& entry : data) {
    if (level < entry.key) break;
    found = &entry.value;
  }
  return found;
}

/// FindByLevel's value, or `defaultValue` when even the first entry is past `level`.
template <class Entry, class V>
V ValueByLevel(const std::vector<Entry>& data, int level, V defaultValue) {
  const auto* found = FindByLevel(data, level);
  return found ? V(*found) : defaultValue;
}

struct IntByLevelCollection {
  std::vector<IntKeyCondition> data;
  TOVAN_RECORD(IntByLevelCollection, data)
};

struct StringByLevelCollection {
  std::vector<StringByCondition> data;
  TOVAN_RECORD(StringByLevelCollection, data)
};

/// A table loaded from the remote value of `key`.
struct IntByLevelCollectionRemote : IntByLevelCollection {
  RemoteConfigKey key = RemoteConfigKey::start_level_show_interstitial;
};

struct StringByLevelCollectionRemote : StringByLevelCollection {
  RemoteConfigKey key = RemoteConfigKey::start_level_show_interstitial;
};

}  // namespace tovan
