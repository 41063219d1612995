// AnalyticsService: the class-wide analytics state and the remote-configuration signal.
#include "kernel/services/AnalyticsService.h"

#include "kernel/remote/RemoteConfigController.h"
#include "platform/engine/Statics.h"
#include "platform/storage/PlayerPrefs.h"

namespace tovan {
namespace {

/// Made once: the level is read at every by-level remote lookup.
const std::string& UserPropertyLevelKey() {
  // Holds two kinds of state: level and mode live in PlayerPrefs and outlast the run, while the
  // remote-ready flag is a static that starts false. The getters read their source at every call,
  // so a value set here is seen by the next reader.
  static const std::string key = "user_property_level";
  return key;
}
constexpr const char* kUserPropertyMode = "user_property_mode";

bool& RemoteReady() {
  static bool ready = false;
  // After a reset the flag is false again, so remote databases go back to their cached text until
  // a fetch succeeds.
  static engine::StaticReset reset([] { ready = false; });
  return ready;
}

}  // namespace

bool AnalyticsService::FireBaseRemoteReady() { return RemoteReady(); }
void AnalyticsService::SetFireBaseRemoteReady(bool ready) { RemoteReady() = ready; }

int AnalyticsService::UserPropertyLevel() { return engine::PlayerPrefs::GetInt(UserPropertyLevelKey(), 0); }
void AnalyticsService::SetUserPropertyLevel(int level) { engine::PlayerPrefs::SetInt(UserPropertyLevelKey(), level); }
std::string AnalyticsService::UserPropertyMode() { return engine::PlayerPrefs::GetString(kUserPropertyMode, ""); }
void AnalyticsService::SetUserPropertyMode(const std::string& mode) {
  engine::PlayerPrefs::SetString(kUserPropertyMode, mode);
}

// Needs remoteConfigController to be set; the signal belongs to that controller and lives no
// longer than it.
BooleanAction& AnalyticsService::RemoteConfigReady() { return remoteConfigController->Ready; }

}  // namespace tovan
