// TabController: the hand-out.
#include "binding/sources/TabController.h"

namespace tovan {

// The property is fetched once, so all tabs set here share it; without a source they are left
// alone.
void TabController::Register() {
  BaseView::Register();
  if (disable || !source) return;
  rx::IntReactiveProperty* property = source->GetProperty();
  for (const auto& tab : tabs) {
    if (tab) tab->SetProperty(property);
  }
}

}  // namespace tovan
