// PlayerPrefRemoteArrayInt: an int-list setting that takes the remote text of its key after a successful fetch,
// keeps it in the preferences store under the same key and otherwise answers the stored list or its default.
#pragma once

#include <string>
#include <vector>

#include "kernel/remote/RemoteConfigKey.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

struct PlayerPrefRemoteArrayInt {
  std::string key;
  std::vector<int> defaultValue;

  PlayerPrefRemoteArrayInt() = default;
  PlayerPrefRemoteArrayInt(std::string key, std::vector<int> defaultValue)
      : key(std::move(key)), defaultValue(std::move(defaultValue)) {}
  PlayerPrefRemoteArrayInt(RemoteConfigKey remoteKey, std::vector<int> defaultValue);

  /// Only after a successful fetch (Fetched, not FetchedFail) a differing remote text is stored first; then the
  /// stored list. A text that does not read as ints gives the default, with an error log.
  std::vector<int> Value() const;
  /// The stored text, or the default's text when absent, read as ints.
  std::vector<int> SavedData() const;

  TOVAN_RECORD(PlayerPrefRemoteArrayInt, key, defaultValue)
};

}  // namespace tovan
