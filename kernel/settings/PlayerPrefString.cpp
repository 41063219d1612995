// PlayerPrefString: reads and writes through to the preferences store.
#include "kernel/settings/PlayerPrefString.h"

#include "platform/storage/PlayerPrefs.h"

namespace tovan {

// Seeds the store at construction, then reads and writes it directly without a cached copy.
PlayerPrefString::PlayerPrefString(std::string name, const std::string& defaultValue) : _name(std::move(name)) {
  if (!engine::PlayerPrefs::HasKey(_name)) engine::PlayerPrefs::SetString(_name, defaultValue);
}

std::string PlayerPrefString::Value() const { return engine::PlayerPrefs::GetString(_name, ""); }

void PlayerPrefString::SetValue(const std::string& value) {
  // An absent key reads as "", so setting "" on it leaves it absent.
  if (value != Value()) engine::PlayerPrefs::SetString(_name, value);
}

// The constructor may have stored an empty default, so the key's presence alone is not enough.
bool PlayerPrefString::Exist() const { return engine::PlayerPrefs::HasKey(_name) && !Value().empty(); }

void PlayerPrefString::Clear() { engine::PlayerPrefs::DeleteKey(_name); }

}  // namespace tovan
