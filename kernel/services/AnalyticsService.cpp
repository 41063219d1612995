// AnalyticsService: the class-wide analytics state and the remote-configuration signal.
#include "kernel/services/AnalyticsService.h"

#include "kernel/remote/RemoteConfigController.h"
#include "platform/engine/Statics.h"
#include "platform/storage/PlayerPrefs.h"

namespace tovan {
namespace {

constexpr const char* kUserPropertyLevel = "user_property_level";
constexpr const char* kUserPropertyMode = "user_property_mode";

bool& RemoteReady() {
  static bool ready = false;
  static engine::StaticReset reset([] { ready = false; });
  return ready;
}

}  // namespace

bool AnalyticsService::FireBaseRemoteReady() { return RemoteReady(); }
void AnalyticsService::SetFireBaseRemoteReady(bool ready) { RemoteReady() = ready; }

int AnalyticsService::UserPropertyLevel() { return engine::PlayerPrefs::GetInt(kUserPropertyLevel, 0); }
void AnalyticsService::SetUserPropertyLevel(int level) { engine::PlayerPrefs::SetInt(kUserPropertyLevel, level); }
std::string AnalyticsService::UserPropertyMode() { return engine::PlayerPrefs::GetString(kUserPropertyMode, ""); }
void AnalyticsService::SetUserPropertyMode(const std::string& mode) {
  engine::PlayerPrefs::SetString(kUserPropertyMode, mode);
}

BooleanAction& AnalyticsService::RemoteConfigReady() { return remoteConfigController->Ready; }

}  // namespace tovan
