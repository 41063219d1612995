// RemoteConfigController: talks to the remote-configuration SDK: installs the defaults, fetches (first at start,
// again on pause once per 300-second period), activates, remembers fetched values and reloads the by-level tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kernel/remote/SharedRemoteConfigController.h"
#include "platform/sdk/RemoteConfig.h"

namespace tovan {

/// Defaults handed to the SDK, in order: key and value.
using RemoteDefaultMap = std::vector<std::pair<std::string, sdk::ConfigDefault>>;

class RemoteConfigController : public SharedRemoteConfigController {
 public:
  TOVAN_TYPE(RemoteConfigController, SharedRemoteConfigController)

  /// The last 300-second slot of real time in which a pause started a fetch.
  int fetchTime = 0;

  /// Installs the defaults, then starts the first fetch.
  void InitRemoteConfig(std::optional<RemoteDefaultMap> defaults = std::nullopt);
  /// Adds every merged default to `injectDict` (or a new map) and hands the map to the SDK; a key already present
  /// keeps its first value and logs "duplicate key <key>".
  void SetDefaults(std::optional<RemoteDefaultMap> injectDict = std::nullopt);
  /// Fetches with a cache age of 0; `first` marks the status Fetching.
  void FetchData(bool first);

  /// The service has answered and holds a non-empty value for the key.
  bool RemoteHasValue(RemoteConfigKey key) const;
  bool RemoteHasValue(std::string_view key) const;
  /// The SDK's value; logs "don't call if not initialized'" before the service has answered.
  sdk::ConfigValue GetValue(RemoteConfigKey key) const;
  sdk::ConfigValue GetValue(std::string_view key) const;

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  void OnFetchCompleted(const sdk::Task<>& task);
  void OnFetchSucceeded();
  /// Keeps the fetched value of one default under "remote_value_" + key.
  void SavePlayerPref(const BaseRemoteConfigDefault& entry);
};

}  // namespace tovan
