// BlockAchievementScrollItem: the index to the bindings.
#include "binding/sources/BlockAchievementScrollItem.h"

#include "common/extensions/TimingExtensions.h"

namespace tovan {

void BlockAchievementScrollItem::OnValueChanged() {
  RxScrollItem::OnValueChanged();
  TovanExtensions::OnChanged(bindingScripts, Index());
}

}  // namespace tovan
