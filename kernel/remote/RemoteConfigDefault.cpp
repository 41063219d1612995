// RemoteConfigDefault: built-in values and the remembered ones.
#include "kernel/remote/RemoteConfigDefault.h"

#include "platform/storage/PlayerPrefs.h"

namespace tovan {

// Keeps a default's value and its dataType in step: each setter writes both and leaves the fields
// of the other types alone. The getters read the field of their own type whatever dataType says,
// so an Int entry of 45 read as a float gives defaultFloat, not 45. On request they prefer the
// preference that RemoteConfigController writes after a successful fetch.
void BaseRemoteConfigDefault::SetValue(std::int32_t value) {
  dataType = DataType::Int;
  defaultInt = value;
}

void BaseRemoteConfigDefault::SetValue(std::string value) {
  dataType = DataType::String;
  defaultString = std::move(value);
}

void BaseRemoteConfigDefault::SetValue(bool value) {
  dataType = DataType::Boolean;
  defaultBoolean = value;
}

void BaseRemoteConfigDefault::SetValue(float value) {
  dataType = DataType::Float;
  defaultFloat = value;
}

std::int64_t BaseRemoteConfigDefault::GetDefaultInt(bool playerPrefsOr) const {
  if (playerPrefsOr && engine::PlayerPrefs::HasKey(PlayerPrefKey())) {
    return engine::PlayerPrefs::GetInt(PlayerPrefKey(), defaultInt);
  }
  return defaultInt;
}

float BaseRemoteConfigDefault::GetDefaultFloat(bool playerPrefsOr) const {
  if (playerPrefsOr && engine::PlayerPrefs::HasKey(PlayerPrefKey())) {
    return engine::PlayerPrefs::GetFloat(PlayerPrefKey(), defaultFloat);
  }
  return defaultFloat;
}

std::string BaseRemoteConfigDefault::GetDefaultString(bool playerPrefsOr) const {
  // Tested before the preference, so a text remembered under the same key cannot replace the
  // asset's JSON.
  if (dataType == DataType::Json) return JsonText();
  if (playerPrefsOr && engine::PlayerPrefs::HasKey(PlayerPrefKey())) {
    return engine::PlayerPrefs::GetString(PlayerPrefKey(), defaultString);
  }
  return defaultString;
}

bool BaseRemoteConfigDefault::GetDefaultBoolean(bool playerPrefsOr) const {
  if (playerPrefsOr && engine::PlayerPrefs::HasKey(PlayerPrefKey())) {
    // The built-in bool is passed as 1 or 0 because the preference is an int; any non-zero number
    // reads as true.
    return engine::PlayerPrefs::GetInt(PlayerPrefKey(), defaultBoolean ? 1 : 0) != 0;
  }
  return defaultBoolean;
}

}  // namespace tovan
