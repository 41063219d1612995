// BaseRemoteDatabase: what the template asks of the remote configuration.
#include "kernel/settings/BaseRemoteDatabase.h"

#include "kernel/remote/RemoteConfigHelper.h"
#include "kernel/services/AnalyticsService.h"
#include "platform/core/Log.h"

namespace tovan::detail {

// Gives the BaseRemoteDatabase template its outside calls as plain functions, which keeps the
// remote helper and the analytics service out of its header. LoadRemote asks for readiness first
// and requests a text only once that is true.
bool RemoteDatabasesFetched() { return AnalyticsService::FireBaseRemoteReady(); }

std::optional<std::string> RemoteDatabaseText(const std::string& key) {
  // Keeps a missing key apart from an empty text: LoadRemote drops the override for the first, but
  // leaves it in place for the second.
  if (!RemoteConfigHelper::HasKey(key)) return std::nullopt;
  return RemoteConfigHelper::GetValueString(key);
}

void LogRefusedRemoteDatabase(const std::string& key, const std::string& problem, const engine::Object* context) {
  engine::Debug::LogError("tovan : the remote " + key + " text is refused, the database in use stays: " + problem,
                          context);
}

}  // namespace tovan::detail
