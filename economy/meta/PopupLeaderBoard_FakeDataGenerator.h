// PopupLeaderBoard_FakeDataGenerator: the made-up players of the on-device leaderboard, and the window of rows around
// the player once the player's own entry is ranked among them.
#pragma once

#include <string>
#include <vector>

#include "economy/meta/LeaderBoardData.h"
#include "kernel/settings/PlayerPrefInt.h"
#include "kernel/view/BaseFrameworkView.h"

namespace tovan {

class PopupLeaderBoard_FakeDataGenerator : public BaseFrameworkView {
 public:
  TOVAN_TYPE(PopupLeaderBoard_FakeDataGenerator, BaseFrameworkView)

  /// Made-up names are one of each, joined.
  std::vector<std::string> names1;
  std::vector<std::string> names2;
  /// The made-up players, scene data.
  std::vector<LeaderBoardData> leaderBoard;

  /// `take` rows around the player (fewer when the board is shorter), ranked by score, highest first; equal scores
  /// keep their order, so the player comes after the made-up players of the same score. `playerIndex` gets the
  /// player's position on the whole board.
  std::vector<LeaderBoardData> GetData(int take, int& playerIndex) const;
  /// The player's board avatar: the profile's when the profile service runs, else the stored "avatar".
  int PlayerAvatar() const;
  /// Developer action: 100 made-up players whose scores rise strictly along the list.
  void LogCustom() override;

 private:
  PlayerPrefInt _avatar{"avatar"};
};

}  // namespace tovan
