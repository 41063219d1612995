// LeaderBoardItemView: the online row's data.
#include "economy/meta/LeaderBoardItemView.h"

#include "animation/bindable/ToggleScript.h"
#include "binding/sources/BindingToStringTextChange.h"
#include "common/extensions/TimingExtensions.h"
#include "economy/meta/PlayFabManager2.h"
#include "kernel/core/Kernel.h"
#include "platform/core/Random.h"
#include "platform/core/WholeNumber.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

// Fills one leaderboard row, starting from a random avatar picked at registration. SetData stores
// the image text, refreshes the avatar from it, then pushes the rank, name and score to whichever
// bindings are set.
void LeaderBoardItemView::Register() {
  PoolItem::Register();
  if (avatarBindings) _randomAvt = engine::Random::Range(0, avatarBindings->Count());
}

void LeaderBoardItemView::RefreshAvatar() {
  if (!_url.empty()) {
    // Text that parses as a whole number, such as "7", replaces the stored index; other text
    // leaves it as it was.
    if (const std::optional<int> avatar = engine::ParseWholeNumber<int>(_url)) _randomAvt = *avatar;
  }
  if (avatarBindings) avatarBindings->OnChanged(_randomAvt);
}

void LeaderBoardItemView::SetData(const std::string& imageUrl, int rankIndex, const std::string& playerName,
                                  int playerScore) {
  if (imageUrl != _url) _url = imageUrl;
  RefreshAvatar();
  const PlayFabManager2* profile = Kernel::ResolveDirty<PlayFabManager2>();
  // Rank and name must both match the profile, so a namesake at another rank is not marked;
  // without a profile the row is unmarked.
  TovanExtensions::OnChanged(isCurrent,
                             profile && rankIndex == profile->Rank && playerName == profile->GetPlayerDisplayName());
  TovanExtensions::OnChanged(rank, rankIndex);
  if (profileName) profileName->OnChanged(playerName);
  if (score) score->OnChanged(playerScore);
}

}  // namespace tovan
