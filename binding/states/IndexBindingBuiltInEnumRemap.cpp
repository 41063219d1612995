// IndexBindingBuiltInEnumRemap: value to position.
#include "binding/states/IndexBindingBuiltInEnumRemap.h"

#include "common/extensions/TimingExtensions.h"

namespace tovan {

// Pushes the index of each matching key without stopping at the first: keys 4, 7, 4 and value 4
// push 0, then 2; an unlisted value pushes nothing.
void IndexBindingBuiltInEnumRemap::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  for (std::size_t i = 0; i < builtInList.keys.size(); ++i) {
    if (builtInList.keys[i] == computedValue) TovanExtensions::OnChanged(remaps, static_cast<int>(i));
  }
}

}  // namespace tovan
