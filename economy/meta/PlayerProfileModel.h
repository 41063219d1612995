// PlayerProfileModel: the player's local profile (display name, avatar), kept as JSON in the preference
// "PlayerProfileModel".
#pragma once

#include <array>
#include <string>

#include "platform/storage/JsonRecord.h"

namespace tovan {

class PlayerProfileModel {
 public:
  std::string displayName;
  /// Stored with the profile; nothing changes it.
  int score = 0;
  /// The chosen avatar, 0 to 7.
  int avatarIndex = 0;

  /// The first halves of a fresh profile's name.
  static const std::array<std::string, 5> Names;

  /// The stored profile; a fresh one (not stored until its first Save) when the preference is absent or not a
  /// profile.
  static PlayerProfileModel Load();
  void Save() const;
  /// A random id made on first use and kept in the preferences: a fresh name needs something per install, and a
  /// hardware id must not end up on screen.
  static std::string InstallId();

  TOVAN_RECORD(PlayerProfileModel, displayName, score, avatarIndex)
};

}  // namespace tovan
