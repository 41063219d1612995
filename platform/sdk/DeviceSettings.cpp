// DeviceSettings: MD5 through OpenSSL's EVP interface; the id is drawn once from the system's random device.
#include "platform/sdk/DeviceSettings.h"

#include <array>
#include <cstdio>
#include <openssl/evp.h>
#include <random>

#include "platform/storage/PlayerPrefs.h"

namespace sdk::DeviceSettings {
namespace {

constexpr const char* kAndroidIdKey = "device_android_id";

std::string Hex(const unsigned char* bytes, unsigned int count) {
  std::string text;
  std::array<char, 3> digits{};
  for (unsigned int i = 0; i < count; ++i) {
    std::snprintf(digits.data(), digits.size(), "%02x", bytes[i]);
    text += digits.data();
  }
  return text;
}

}  // namespace

std::string AndroidId() {
  std::string id = engine::PlayerPrefs::GetString(kAndroidIdKey, "");
  if (!id.empty()) return id;
  std::random_device device;
  std::array<unsigned char, 8> bytes{};
  for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(device() & 0xFFu);
  id = Hex(bytes.data(), static_cast<unsigned int>(bytes.size()));
  engine::PlayerPrefs::SetString(kAndroidIdKey, id);
  return id;
}

std::string Md5Hex(const std::string& text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) return {};
  // An MD5 digest is always 16 bytes: two digits each make the 32.
  return Hex(digest.data(), length);
}

}  // namespace sdk::DeviceSettings
