// PlayFabManager2: the local profile service: it loads and saves the player's profile and tells views about name and
// avatar changes. Its online leaderboard operations have no effect and never call back: there is no online side.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/meta/PlayerProfileModel.h"
#include "economy/meta/ProfileData.h"
#include "kernel/core/BaseAction.h"
#include "kernel/core/BaseService.h"

namespace tovan {

class PlayFabManager2 : public BaseService {
 public:
  TOVAN_TYPE(PlayFabManager2, BaseService)

  std::optional<PlayerProfileModel> PlayerProfile;
  /// The avatar shown everywhere.
  int AvatarInGame = 0;
  /// Avatars the picker offers.
  int TotalAvatar = 8;
  int Rank = 0;
  int BestScore = 0;
  int GlobalBestScore = 0;
  bool Logged = false;
  /// The player's neighbours on the online board; none here.
  std::optional<std::vector<ProfileData>> AroundPeople;

  /// Raised before the change is stored.
  BaseAction<std::string> onNameChanged;
  BaseAction<int> onAvatarChanged;
  /// Never raised: there is no online board.
  BaseAction<int> onBestScoreChanged;
  BaseAction<int> onRankChanged;

  /// Ready at once, with the stored profile loaded.
  void Register() override;
  /// The profile's name; empty without a profile.
  std::string GetPlayerDisplayName() const;
  /// Stores the new name and announces it (PlayerProfile on the custom-update subject).
  void UpdateDisplayName(const std::string& displayName);
  /// Changes the avatar without storing it; SaveLocal stores it.
  void UpdateAvatarIndex(int index);
  void SaveLocal();

  // The online board: no effect, callbacks are never called.
  void SetBestScore(int /*score*/) {}
  void UpdateAvatar(const std::string& /*avatar*/) {}
  void UpdateBestScore(int /*score*/, bool /*force*/) {}
  void LoadGlobalBestScore(const std::function<void()>& /*callback*/) {}
  void GetLeaderBoardRank(const std::function<void()>& /*callback*/) {}
  void LoadPlayerRank(const std::function<void()>& /*callback*/) {}
  void LoadPlayerRankAround(int /*count*/) {}
};

}  // namespace tovan
