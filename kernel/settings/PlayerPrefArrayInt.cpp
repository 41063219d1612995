// PlayerPrefArrayInt: int lists through their text in the preferences store.
#include "kernel/settings/PlayerPrefArrayInt.h"

#include <optional>

#include "model/TovanSerializationExtensions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace tovan {

// Keeps an int list as text. A read takes the stored text, or the default rendered as text when
// the key is absent, and parses it; only a text that fails to parse falls back to the default list
// itself. Nothing is cached, so each read parses again.
std::vector<int> PlayerPrefArrayInt::SavedData() const { return detail::SavedIntList(key, defaultValue); }

void PlayerPrefArrayInt::SetSavedData(std::span<const int> values) const {
  engine::PlayerPrefs::SetString(key, TovanSerializationExtensions::ToString(values));
}

namespace detail {

std::vector<int> ReadIntListOr(const std::string& key, std::string_view text, std::span<const int> fallback) {
  std::optional<std::vector<int>> values = TovanSerializationExtensions::ListIntFromString(text);
  // Success is judged by the optional, not by the list's length, so a text that parses to an empty
  // list stays empty.
  if (values) return *std::move(values);
  engine::Debug::LogError(engine::Format("{0}: \"{1}\" is not a list of ints, the default is used", key, text));
  return {fallback.begin(), fallback.end()};
}

std::string StoredIntListText(const std::string& key, std::span<const int> fallback) {
  // Rendering the default lets a caller compare texts: PlayerPrefRemoteArrayInt::Value writes
  // nothing when the remote text equals the default's.
  if (!engine::PlayerPrefs::HasKey(key)) return TovanSerializationExtensions::ToString(fallback);
  return engine::PlayerPrefs::GetString(key, "");
}

std::vector<int> SavedIntList(const std::string& key, std::span<const int> fallback) {
  return ReadIntListOr(key, StoredIntListText(key, fallback), fallback);
}

}  // namespace detail
}  // namespace tovan
