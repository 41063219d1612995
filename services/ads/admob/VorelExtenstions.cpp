// VorelExtenstions: the id is hashed from the platform's device id setting.
#include "services/ads/admob/VorelExtenstions.h"

#include <algorithm>
#include <cctype>

#include "platform/sdk/DeviceSettings.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/ads/admob/AdsInstanceAdmob.h"

namespace tovan::VorelExtenstions {

// Turns the platform's device id into a test-device id and keeps it, upper-cased, under the
// preference key that AdsInstanceAdmob declares.
std::string GetAdmobTestDeviceID() { return sdk::DeviceSettings::Md5Hex(sdk::DeviceSettings::AndroidId()); }

void SetTestDeviceAdmob(bool remove) {
  if (remove) {
    engine::PlayerPrefs::DeleteKey(AdsInstanceAdmob::kTestDeviceIdKey);
    return;
  }
  std::string id = GetAdmobTestDeviceID();
  // The parameter is unsigned char because std::toupper is undefined for negative char values
  // other than EOF.
  std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  engine::PlayerPrefs::SetString(AdsInstanceAdmob::kTestDeviceIdKey, id);
}

}  // namespace tovan::VorelExtenstions
