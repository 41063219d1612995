// PlayerPrefInt: reads and writes through to the preferences store.
#include "kernel/settings/PlayerPrefInt.h"

#include "platform/storage/PlayerPrefs.h"

namespace tovan {

// Goes to the store on each read and keeps no copy, so two instances with one name see the same
// value.
PlayerPrefInt::PlayerPrefInt(std::string name) : _name(std::move(name)) {}

PlayerPrefInt::PlayerPrefInt(std::string name, int defaultValue) : _name(std::move(name)) {
  if (!engine::PlayerPrefs::HasKey(_name)) engine::PlayerPrefs::SetInt(_name, defaultValue);
}

int PlayerPrefInt::Value() const { return engine::PlayerPrefs::GetInt(_name, 0); }

void PlayerPrefInt::SetValue(int value) {
  // An absent key reads as 0, so setting 0 on it writes nothing.
  if (value == Value()) return;
  engine::PlayerPrefs::SetInt(_name, value);
  if (OnChanged) OnChanged(value);
}

void PlayerPrefInt::SetBoolValue(bool value) {
  // Compares truth, not numbers: with 5 stored, true leaves the 5.
  if (value == BoolValue()) return;
  SetValue(value ? 1 : 0);
}

}  // namespace tovan
