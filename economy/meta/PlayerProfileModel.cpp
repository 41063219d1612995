// PlayerProfileModel: loading, the fresh profile and saving.
#include "economy/meta/PlayerProfileModel.h"

#include <cstdio>
#include <optional>

#include "platform/core/Random.h"
#include "platform/storage/PlayerPrefs.h"

namespace tovan {

namespace {

// Keeps the profile as JSON text in the preferences and makes up a first one when none can be
// read. Load calls InstallId for the tail of a fresh name, and InstallId stores its id at once,
// while the profile itself waits for Save. Until then another Load may pick a different word, but
// the id part stays the same.
constexpr const char* kProfileKey = "PlayerProfileModel";
constexpr const char* kInstallIdKey = "profile_install_id";
constexpr std::size_t kIdCharactersInName = 10;

}  // namespace

const std::array<std::string, 5> PlayerProfileModel::Names = {"Mangoes", "Banana", "Tomatoes", "Strawberry",
                                                              "Chocolate"};

std::string PlayerProfileModel::InstallId() {
  std::string id = engine::PlayerPrefs::GetString(kInstallIdKey, "");
  if (!id.empty()) return id;
  // The engine's seeded generator: not tied to the device, and a run with a given seed makes the same id.
  char digits[3];
  // Each of the 16 rounds adds two hex digits, giving 32 characters.
  for (int i = 0; i < 16; ++i) {
    std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned>(engine::Random::Range(0, 256)));
    id += digits;
  }
  engine::PlayerPrefs::SetString(kInstallIdKey, id);
  return id;
}

PlayerProfileModel PlayerProfileModel::Load() {
  if (std::optional<PlayerProfileModel> stored =
          engine::TryParse<PlayerProfileModel>(engine::PlayerPrefs::GetString(kProfileKey, "")))
    return *stored;
  PlayerProfileModel fresh;
  const std::string& name = Names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Names.size())))];
  // The longest word, "Strawberry", plus 10 id characters makes 20, which is just within
  // PopupUpdateProfile's default maxLengthName.
  fresh.displayName = name + InstallId().substr(0, kIdCharactersInName);
  return fresh;
}

void PlayerProfileModel::Save() const { engine::PlayerPrefs::SetString(kProfileKey, engine::ToJsonText(*this)); }

}  // namespace tovan
