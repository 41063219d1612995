// PlayerPrefLong: decimal text in the store, parsed once at construction.
#include "kernel/settings/PlayerPrefLong.h"

#include <charconv>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace tovan {

PlayerPrefLong::PlayerPrefLong(std::string name) : _name(std::move(name)) {
  const std::string text = engine::PlayerPrefs::GetString(_name, "");
  if (text.empty()) return;
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    // A damaged preference must not stop whoever builds the setting; the next write repairs it.
    engine::Debug::LogError(engine::Format("PlayerPrefLong {0}: \"{1}\" is not a 64-bit int, read as 0", _name, text));
    return;
  }
  _currentValue = value;
}

void PlayerPrefLong::SetValue(std::int64_t value) {
  if (value == _currentValue) return;
  engine::PlayerPrefs::SetString(_name, engine::ToString(value));
  _currentValue = value;
  if (OnChanged) OnChanged(value);
}

}  // namespace tovan
