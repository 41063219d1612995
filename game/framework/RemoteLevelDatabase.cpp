// RemoteLevelDatabase: the remote configuration's side and the log lines.
#include "game/framework/RemoteLevelDatabase.h"

#include "kernel/core/UIDebugLog.h"
#include "kernel/remote/RemoteConfigHelper.h"
#include "platform/core/Log.h"
#include "services/analytics/FireBaseController.h"

namespace tovan::detail {

bool RemoteLevelsReady() { return FireBaseController::FireBaseRemoteReady(); }

// The key is checked first so that a missing key differs from an empty value: LoadRemote answers
// nullopt by clearing the cached text and dropping the list.
std::optional<std::string> RemoteLevelsText(const std::string& key) {
  if (!RemoteConfigHelper::HasKey(key)) return std::nullopt;
  return RemoteConfigHelper::GetValueString(key);
}

void LogRemoteLevelsInUse() { UIDebugLog::LogError("Remote level database in use!!! ", LogType::Service); }

void LogRemoteLevelsUnreadable(const std::string& problem) {
  engine::Debug::LogError("tovan : the remote level list cannot be read, the levels in use stay: " + problem);
}

// `index` is the zero-based place in the list as received, counted before refusals close the gaps:
// the third entry logs as 2.
void LogRemoteLevelRefused(int index, int id, const std::string& problem) {
  engine::Debug::LogError("tovan : remote level " + std::to_string(index) + " (id " + std::to_string(id) +
                          ") refused, the local level serves: " + problem);
}

// `count` is the size before the cut: for 10250 entries the line says 10250 and the last 250 are
// dropped.
void LogRemoteLevelsTruncated(std::size_t count) {
  engine::Debug::LogError("tovan : the remote level list holds " + std::to_string(count) + " levels, only the first " +
                          std::to_string(kMaxRemoteLevels) + " are read");
}

}  // namespace tovan::detail
