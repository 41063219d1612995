// PlayFabManager2: the profile's load, changes and saves.
#include "economy/meta/PlayFabManager2.h"

#include "kernel/core/UIDebugLog.h"
#include "kernel/events/SubjectController.h"

namespace tovan {

// Keeps the player's profile in memory and announces its changes. The record is loaded at
// registration, and the update methods load it again if it is absent. A name change is saved at
// once, while an avatar change stays in memory until a save.
void PlayFabManager2::Register() {
  BaseService::Register();
  SetInitialized(true);
  PlayerProfile = PlayerProfileModel::Load();
  AvatarInGame = PlayerProfile->avatarIndex;
}

std::string PlayFabManager2::GetPlayerDisplayName() const {
  return PlayerProfile ? PlayerProfile->displayName : std::string();
}

void PlayFabManager2::UpdateDisplayName(const std::string& displayName) {
  // Listeners run before the record changes, so GetPlayerDisplayName still gives them the old
  // name.
  onNameChanged.Invoke(displayName);
  if (!PlayerProfile) PlayerProfile = PlayerProfileModel::Load();
  PlayerProfile->displayName = displayName;
  PlayerProfile->Save();
  UIDebugLog::Log("The player's display name is now: " + displayName, LogType::Service);
  SubjectController::CustomUpdatedEvent().OnNext(CustomUpdateEvent::PlayerProfile);
}

void PlayFabManager2::UpdateAvatarIndex(int index) {
  onAvatarChanged.Invoke(index);
  AvatarInGame = index;
  if (!PlayerProfile) PlayerProfile = PlayerProfileModel::Load();
  PlayerProfile->avatarIndex = index;
}

void PlayFabManager2::SaveLocal() {
  if (PlayerProfile) PlayerProfile->Save();
}

}  // namespace tovan
