// DeviceSettings: the phone's secure settings the SDKs read; here the device id is a random install id kept in the
// preferences, and the MD5 of a text in the form ad SDKs use for test-device ids.
#pragma once

#include <string>

namespace sdk::DeviceSettings {

/// This install's device id (16 hexadecimal digits), created and stored at its first read.
std::string AndroidId();
/// The MD5 of the text's bytes as 32 lower-case hexadecimal digits.
std::string Md5Hex(const std::string& text);

}  // namespace sdk::DeviceSettings
