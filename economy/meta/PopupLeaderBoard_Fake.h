// PopupLeaderBoard_Fake: the on-device leaderboard popup: ten rows around the player, ranked among the made-up
// players, and the player's own row with the best score.
#pragma once

#include <vector>

#include "economy/meta/LeaderBoardItemView_Fake.h"
#include "kernel/pools/PoolCollection.h"
#include "kernel/settings/PlayerPrefInt.h"
#include "platform/engine/Ref.h"
#include "ui/popups/BasePopup.h"

namespace tovan {

class PopupLeaderBoard_FakeDataGenerator;

class PopupLeaderBoard_Fake : public BasePopup {
 public:
  TOVAN_TYPE(PopupLeaderBoard_Fake, BasePopup)

  /// Rows shown per showing.
  static constexpr int kRows = 10;

  PoolCollection<LeaderBoardItemView_Fake> leaderBoard;
  /// Rows placed in the scene; they become the pool's first free rows.
  std::vector<engine::Ref<LeaderBoardItemView_Fake>> viewFirsts;
  /// The player's own row outside the list.
  engine::Ref<LeaderBoardItemView_Fake> player;
  engine::Ref<PopupLeaderBoard_FakeDataGenerator> fakeDataGenerator;

  /// The player's row shows the best score.
  void UpdateStatus();
  void OnShowHandler(WhenPopupClose whenPopupClosed) override;
  int ShowTimes() const { return _showTimes.Value(); }

 protected:
  void Register() override;

 private:
  PlayerPrefInt _showTimes{"popupleaderboard_fake_show_time"};
};

}  // namespace tovan
