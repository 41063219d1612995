// LeaderBoardItemView_Fake: a row shows its data.
#include "economy/meta/LeaderBoardItemView_Fake.h"

#include "animation/bindable/ToggleScript.h"
#include "binding/sources/BindingToStringTextChange.h"
#include "common/extensions/TimingExtensions.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

// Copies one leaderboard record into the row's bindings, after CheckRegister and with unset single
// bindings skipped.
void LeaderBoardItemView_Fake::SetData(const LeaderBoardData& data) {
  CheckRegister();
  TovanExtensions::OnChanged(isCurrent, data.isPlayer);
  TovanExtensions::OnChanged(rank, data.rank);
  if (profileName) profileName->OnChanged(data.name);
  if (score) score->OnChanged(data.score);
  // A binding without states is left alone, so the avatar index is pushed only where there is a
  // picture to choose.
  if (avatarBindings && avatarBindings->Count() > 0) avatarBindings->OnChanged(data.avatarIndex);
}

}  // namespace tovan
