// SharedRemoteConfigController: the fetch status, the one-shot first-success signal, the built-in defaults (merged
// once from the controller's lists and the defaults asset) and the by-level tables.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/core/BaseAction.h"
#include "kernel/remote/ByLevelCollection.h"
#include "kernel/remote/DefaultRemoteDatabase.h"
#include "kernel/remote/RemoteConfigDefault.h"
#include "kernel/remote/RemoteConfigKey.h"
#include "platform/core/EnumTable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tovan {

TOVAN_ENUM(ConfigFetchStatus, int, NotStarted = 0, Fetching = 1, Fetched = 2, FetchedFail = 3)

class SharedRemoteConfigController : public engine::Behaviour {
 public:
  TOVAN_TYPE(SharedRemoteConfigController, engine::Behaviour)

  static ConfigFetchStatus FetchStatus();
  static void SetFetchStatus(ConfigFetchStatus status);
  /// The service has answered: the status is Fetched or FetchedFail.
  static bool HasAnswered();
  /// Fired with true at the first successful fetch of the run, then cleared.
  static BooleanAction& OnInitialized();

  /// Fired with true after a fetch has been handled.
  BooleanAction Ready;
  /// May be absent.
  engine::Ref<DefaultRemoteDatabase> defaultRemoteDatabase;
  std::vector<RemoteConfigDefaultByKey> defaultConfigs;
  std::vector<RemoteConfigDefaultByString> defaultConfigs2;

  /// The first merged default of the member's name; none logs "not found remote config <name>" unless `log` is off.
  const BaseRemoteConfigDefault* GetDefault(RemoteConfigKey key, bool log = true);
  /// The first merged default with that key, else the first of defaultConfigs2 (also a Json one without asset).
  const BaseRemoteConfigDefault* GetDefault(std::string_view key);
  /// The controller's defaults, then the asset's whose keys the controller lacks, then defaultConfigs2 except Json
  /// entries without an asset; built on first use and kept.
  const std::vector<std::unique_ptr<BaseRemoteConfigDefault>>& MergedDefaults();

  int GetValueByLevel(RemoteConfigKey collectionKey, int level, int defaultValue) const;
  /// At the player's stored level.
  int GetValueByLevel(RemoteConfigKey collectionKey, int defaultValue) const;
  std::string GetValueByLevel(RemoteConfigKey collectionKey, int level, const std::string& defaultValue) const;
  /// The text table's entry for `level` (the last at or below it), or null where the table has none; a caller that
  /// keeps its own text copies it from there without a temporary.
  const std::string* FindValueByLevel(RemoteConfigKey collectionKey, int level) const;
  std::string GetValueByLevel(RemoteConfigKey collectionKey, const std::string& defaultValue) const;
  std::string GetValueByLevel(RemoteConfigKey collectionKey, const char* defaultValue) const {
    return GetValueByLevel(collectionKey, std::string(defaultValue));
  }

  /// Reloads the by-level tables of these keys from their remote texts.
  virtual void ResolveDataByLevel(std::span<const RemoteConfigKey> intKeys,
                                  std::span<const RemoteConfigKey> stringKeys);

  /// None before the first successful fetch.
  const std::optional<std::vector<IntByLevelCollectionRemote>>& listIntCollection() const { return _listIntCollection; }
  const std::optional<std::vector<StringByLevelCollectionRemote>>& listStringCollection() const {
    return _listStringCollection;
  }

 private:
  std::optional<std::vector<std::unique_ptr<BaseRemoteConfigDefault>>> _merged;
  std::optional<std::vector<IntByLevelCollectionRemote>> _listIntCollection;
  std::optional<std::vector<StringByLevelCollectionRemote>> _listStringCollection;
};

}  // namespace tovan
