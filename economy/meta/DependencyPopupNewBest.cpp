// DependencyPopupNewBest: building the ranking around the player.
#include "economy/meta/DependencyPopupNewBest.h"

#include <algorithm>
#include <utility>

#include "economy/meta/PlayFabManager2.h"
#include "economy/meta/ProfileRxScrollItem.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/core/Random.h"
#include "widgets/InfinitiveScrollRect.h"

namespace tovan {

// Fills a ranking list from rows that are rebuilt at each show. BuildRows copies the editor rows,
// lays the online neighbours over them, writes the player's row and then adjusts the scores after
// it. The rent callback hooked here only reads the finished rows, so OnShow builds them before it
// asks the list to rent its items again.
void DependencyPopupNewBest::Register() {
  BasePopupDependency::Register();
  InfinitiveScrollRect* list = scrollRect.Get();
  if (!list) return;
  list->CheckRegister();
  engine::Ref<DependencyPopupNewBest> self(this);
  list->whenItemRent = [self, before = std::move(list->whenItemRent)](RxScrollItem& item, int index) {
    if (before) before(item, index);
    auto* row = dynamic_cast<ProfileRxScrollItem*>(&item);
    // Before the first show there are no rows, so a rented item is left as it is.
    if (!self || !row || index < 0 || static_cast<std::size_t>(index) >= self->clone.size()) return;
    row->SetData(self->clone[static_cast<std::size_t>(index)]);
  };
}

void DependencyPopupNewBest::BuildRows() {
  const PlayFabManager2* profile = Kernel::ResolveDirty<PlayFabManager2>();
  const int playerRank = profile ? profile->Rank : 0;
  const int best = PlayerData().bestScore.Value();
  const int to = fromTo.To;
  clone.clear();
  for (const ProfileData& row : profiles) clone.push_back(row.Clone());
  // A copy is taken because the next step reverses it, and the service's own list must keep its
  // order.
  aroundPeople = profile && profile->AroundPeople ? *profile->AroundPeople : std::vector<ProfileData>{};
  std::reverse(aroundPeople.begin(), aroundPeople.end());
  // The player is found by rank alone; without a match the editor rows keep their ranks and
  // people, and only the player's row is replaced.
  const auto mine = std::find_if(aroundPeople.begin(), aroundPeople.end(),
                                 [playerRank](const ProfileData& person) { return person.rank == playerRank; });
  if (mine != aroundPeople.end()) {
    const int p = static_cast<int>(mine - aroundPeople.begin());
    for (int i = 0; i < static_cast<int>(clone.size()); ++i) {
      ProfileData& row = clone[static_cast<std::size_t>(i)];
      // Ranks fall as the index grows: with player rank 10 and To at 3, row 0 gets 13, row 3 gets
      // 10 and row 5 gets 8.
      row.rank = playerRank + to - i;
      if (row.rank < 0) row.state = 1;
      // Lines the player's place among the neighbours up with To. With p at 2 and To at 3, row 1
      // takes neighbour 0, while row 0 gives -1 and keeps its editor avatar, score and name.
      const int around = p + i - to;
      if (around < 0 || around >= static_cast<int>(aroundPeople.size())) continue;
      const ProfileData& person = aroundPeople[static_cast<std::size_t>(around)];
      row.avatar = person.avatar;
      row.score = person.score;
      row.name = person.name;
    }
  }
  if (to < 0 || to >= static_cast<int>(clone.size())) return;
  clone[static_cast<std::size_t>(to)] = {profile ? profile->GetPlayerDisplayName() : std::string(), best, playerRank,
                                         profile ? profile->AvatarInGame : 0, 1};
  for (std::size_t i = static_cast<std::size_t>(to) + 1; i < clone.size(); ++i) {
    // Read from the row as already adjusted, so successive lifts build on each other.
    const int before = clone[i - 1].score;
    if (clone[i].score < before && clone[i].score < best) clone[i].score = before + engine::Random::Range(1, 10);
  }
}

void DependencyPopupNewBest::OnShow() {
  BuildRows();
  if (InfinitiveScrollRect* list = scrollRect.Get()) {
    const auto first = std::find_if(clone.begin(), clone.end(), [](const ProfileData& row) { return row.state != 0; });
    if (first != clone.end()) list->IndicateIndex(static_cast<int>(first - clone.begin()));
    list->InvokeItemRentAll();
  }
  if (playerProfile && fromTo.To >= 0 && fromTo.To < static_cast<int>(clone.size())) {
    // The separate row gets a copy with state 0, so the player's row in the list keeps state 1.
    ProfileData own = clone[static_cast<std::size_t>(fromTo.To)].Clone();
    own.state = 0;
    playerProfile->SetData(own);
  }
}

}  // namespace tovan
