// PopupLeaderBoard_Fake: each showing replaces the previous showing's rows.
#include "economy/meta/PopupLeaderBoard_Fake.h"

#include <span>

#include "economy/meta/PopupLeaderBoard_FakeDataGenerator.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/core/Log.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

// Feeds the pool with the scene's rows once, then rebuilds the list on each showing. OnShowHandler
// refreshes the player's own row, counts the showing, returns the rented rows and rents one for
// each entry the generator hands over.
void PopupLeaderBoard_Fake::Register() {
  BasePopup::Register();
  std::vector<LeaderBoardItemView_Fake*> firsts;
  for (const engine::Ref<LeaderBoardItemView_Fake>& view : viewFirsts) {
    if (view) firsts.push_back(view.Get());
  }
  leaderBoard.Init(std::span<LeaderBoardItemView_Fake* const>(firsts), -1.0f, false);
}

void PopupLeaderBoard_Fake::UpdateStatus() {
  if (player && player->score) player->score->OnChanged(PlayerData().bestScore.Value());
}

void PopupLeaderBoard_Fake::OnShowHandler(WhenPopupClose whenPopupClosed) {
  BasePopup::OnShowHandler(whenPopupClosed);
  engine::Debug::Log("loading");
  UpdateStatus();
  _showTimes.SetValue(_showTimes.Value() + 1);
  // Comes before the generator check, so without a generator the list ends up empty instead of
  // keeping old rows.
  leaderBoard.ReturnAll();
  if (!fakeDataGenerator) return;
  int playerIndex = 0;
  for (const LeaderBoardData& data : fakeDataGenerator->GetData(kRows, playerIndex)) {
    // A null from the pool skips that entry and the loop goes on.
    if (LeaderBoardItemView_Fake* row = leaderBoard.Rent(0)) row->SetData(data);
  }
}

}  // namespace tovan
