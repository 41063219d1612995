// IndexBindingSetActiveList and IndexBindingRemapActive: the active flags.
#include "binding/states/IndexBindingSetActiveList.h"

#include <cstdint>

namespace tovan {

void IndexBindingSetActiveList::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  for (const ActiveListItem& item : items) {
    if (item.target) item.target->SetActive((computedValue == item.activeValue) != item.reverse);
  }
}

void IndexBindingRemapActive::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  for (std::size_t i = 0; i < corresponds.size(); ++i) {
    // 64-bit: a large remapAdd must not wrap round and light the row.
    if (corresponds[i])
      corresponds[i]->SetActive(std::int64_t{remapAdd} + static_cast<std::int64_t>(i) < computedValue);
  }
}

}  // namespace tovan
