// PopupLeaderBoard: the frame of an online leaderboard fed by the profile service; with no online side it is never
// filled.
#pragma once

#include <vector>

#include "economy/meta/LeaderBoardItemView.h"
#include "kernel/pools/PoolCollection.h"
#include "platform/engine/Ref.h"
#include "ui/popups/BasePopup.h"

namespace tovan {

class PopupLeaderBoard : public BasePopup {
 public:
  TOVAN_TYPE(PopupLeaderBoard, BasePopup)

  PoolCollection<LeaderBoardItemView> leaderBoard;
  std::vector<engine::Ref<LeaderBoardItemView>> viewFirsts;
  engine::Ref<LeaderBoardItemView> player;
  std::vector<engine::Ref<IndexBindingScript>> playerRank;
  std::vector<engine::Ref<ToggleScript>> onNotLogin;

  /// The player's row from the profile service: name when logged in, rank and best score.
  void UpdateStatus();

 protected:
  void Register() override;
};

}  // namespace tovan
