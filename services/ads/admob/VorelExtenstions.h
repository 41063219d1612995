// VorelExtenstions: this device's ad test-device id, and storing it as the extra test device a developer's build
// serves test ads to.
#pragma once

#include <string>

namespace tovan::VorelExtenstions {

/// The MD5 of the device id, 32 lower-case hexadecimal digits.
std::string GetAdmobTestDeviceID();
/// `remove` deletes the stored test device; otherwise stores this device's id, upper-cased as the ad SDK expects.
void SetTestDeviceAdmob(bool remove);

}  // namespace tovan::VorelExtenstions
