// IndexBindingScriptMode: the split at the threshold.
#include "binding/states/IndexBindingScriptMode.h"

#include <cstdint>

#include "common/extensions/TimingExtensions.h"

namespace tovan {

void IndexBindingScriptMode::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  if (computedValue < threshold) {
    TovanExtensions::OnChanged(otherMod, computedValue);
    return;
  }
  // 64-bit: the remainder of INT_MIN by -1 is 0, not a trap.
  const int reduced = threshold == 0 ? computedValue : static_cast<int>(std::int64_t{computedValue} % threshold);
  TovanExtensions::OnChanged(otherDivide, reduced);
}

}  // namespace tovan
