// ProfileRxScrollItem: a row shows its data.
#include "economy/meta/ProfileRxScrollItem.h"

#include "binding/sources/BindingToStringTextChange.h"
#include "common/extensions/TimingExtensions.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

// Passes a row's list index and its ranking data on to the bound widgets. The two arrive
// separately: OnValueChanged sends the index, SetData the rest.
void ProfileRxScrollItem::OnValueChanged() {
  RxScrollItem::OnValueChanged();
  TovanExtensions::OnChanged(indexBindings, Index());
}

void ProfileRxScrollItem::SetData(const ProfileData& data) {
  // Keeps a copy, so Data() does not depend on the caller's object.
  _data = data;
  if (txtName) txtName->OnChanged(data.name);
  TovanExtensions::OnChanged(scoreBindings, data.score);
  TovanExtensions::OnChanged(rankBindings, data.rank);
  TovanExtensions::OnChanged(avatarBindings, data.avatar);
  TovanExtensions::OnChanged(stateBindings, data.state);
}

}  // namespace tovan
