// PopupLeaderBoard: the player's row of the online frame.
#include "economy/meta/PopupLeaderBoard.h"

#include <span>

#include "animation/bindable/ToggleScript.h"
#include "binding/sources/BindingToStringTextChange.h"
#include "common/extensions/TimingExtensions.h"
#include "economy/meta/PlayFabManager2.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerData.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

// Hands the rows placed in the scene to the pool, then fills the player's own row from the profile
// service when UpdateStatus is called. Empty references are skipped, so the pool gets no null
// rows.
void PopupLeaderBoard::Register() {
  BasePopup::Register();
  std::vector<LeaderBoardItemView*> firsts;
  for (const engine::Ref<LeaderBoardItemView>& view : viewFirsts) {
    if (view) firsts.push_back(view.Get());
  }
  leaderBoard.Init(std::span<LeaderBoardItemView* const>(firsts), -1.0f, false);
}

void PopupLeaderBoard::UpdateStatus() {
  PlayFabManager2* profile = Kernel::ResolveDirty<PlayFabManager2>();
  // Without a service the toggles get false; they are set before the early return, so they change
  // even when there is no row to fill.
  TovanExtensions::OnChanged(onNotLogin, profile && profile->Logged);
  if (!profile || !player) return;
  if (profile->Logged && profile->PlayerProfile && player->profileName)
    player->profileName->OnChanged(profile->GetPlayerDisplayName());
  // Shows the rank already held; the callback below would replace it with a loaded one.
  TovanExtensions::OnChanged(playerRank, profile->Rank);
  engine::Ref<PopupLeaderBoard> self(this);
  // Both are held as references and checked on the call, since the popup or the service may be
  // gone by then.
  profile->LoadPlayerRank([self, service = engine::Ref<PlayFabManager2>(profile)] {
    if (self && service) TovanExtensions::OnChanged(self->playerRank, service->Rank);
  });
  if (player->score) player->score->OnChanged(PlayerData().bestScore.Value());
}

}  // namespace tovan
