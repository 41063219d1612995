// PlayerPrefRemoteArrayInt: the remote list text copied into the store after a successful fetch.
#include "kernel/settings/PlayerPrefRemoteArrayInt.h"

#include "kernel/remote/RemoteConfigHelper.h"
#include "kernel/remote/SharedRemoteConfigController.h"
#include "kernel/settings/PlayerPrefArrayInt.h"
#include "platform/core/EnumTable.h"
#include "platform/storage/PlayerPrefs.h"

namespace tovan {

// Feeds a remote list into the same store text that PlayerPrefArrayInt uses. Value first copies a
// fetched text over the stored one, then reads back through SavedData, so remote and stored lists
// share one parser and one fallback.
PlayerPrefRemoteArrayInt::PlayerPrefRemoteArrayInt(RemoteConfigKey remoteKey, std::vector<int> defaultValue)
    : key(engine::EnumName(remoteKey)), defaultValue(std::move(defaultValue)) {}

std::vector<int> PlayerPrefRemoteArrayInt::Value() const {
  if (SharedRemoteConfigController::FetchStatus() == ConfigFetchStatus::Fetched && RemoteConfigHelper::HasKey(key)) {
    const std::string remote = RemoteConfigHelper::GetValueString(key);
    // Compares raw texts, not parsed ints. An absent key counts as the default's text, so an equal
    // remote text is not written.
    if (remote != detail::StoredIntListText(key, defaultValue)) engine::PlayerPrefs::SetString(key, remote);
  }
  return SavedData();
}

std::vector<int> PlayerPrefRemoteArrayInt::SavedData() const { return detail::SavedIntList(key, defaultValue); }

}  // namespace tovan
