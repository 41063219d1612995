// DefaultRemoteDatabase: the data asset of remote-configuration defaults and the keys whose values are by-level
// tables.
#pragma once

#include <vector>

#include "kernel/remote/RemoteConfigDefault.h"
#include "kernel/remote/RemoteConfigKey.h"
#include "platform/engine/ScriptableObject.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

class DefaultRemoteDatabase : public engine::ScriptableObject {
 public:
  TOVAN_TYPE(DefaultRemoteDatabase, engine::ScriptableObject)

  std::vector<RemoteConfigDefaultByKey> defaultConfigs;
  /// Keys whose remote values are int tables by level.
  std::vector<RemoteConfigKey> listIntCollectionKeys;
  /// Keys whose remote values are string tables by level.
  std::vector<RemoteConfigKey> listStringCollectionKeys;

  TOVAN_RECORD(DefaultRemoteDatabase, defaultConfigs, listIntCollectionKeys, listStringCollectionKeys)
};

}  // namespace tovan
