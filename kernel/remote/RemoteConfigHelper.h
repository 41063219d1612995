// RemoteConfigHelper: typed reads of remote-configuration values. Each answers, in order: the service's value once
// it has answered and holds a non-empty value; else the value remembered from an earlier run's fetch; else the
// built-in default; else "", 0 or false. The controller is the one the registered analytics service holds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/remote/RemoteConfigKey.h"

namespace tovan {

class RemoteConfigController;

namespace RemoteConfigHelper {

/// The service's text only once a fetch succeeded (Fetched); `log` false keeps a missing default quiet.
std::string GetValueString(RemoteConfigKey key, bool log = true);
std::int64_t GetValueInt(RemoteConfigKey key);
double GetValueDouble(RemoteConfigKey key);
bool GetValueBoolean(RemoteConfigKey key);

/// The same by string key; the string getter also takes the service's text after a failed fetch (FetchedFail).
std::string GetValueString(std::string_view key);
std::int64_t GetValueInt(std::string_view key);
double GetValueDouble(std::string_view key);
bool GetValueBoolean(std::string_view key);

/// The service has answered and holds a non-empty value for the key.
bool HasKey(std::string_view key);

/// The controller of the registered analytics service; a scene without that service is a missing-key error.
RemoteConfigController& Controller();

}  // namespace RemoteConfigHelper
}  // namespace tovan
