// RandomIndexInvoker and TriggerToggleOnStart.
#include "binding/sources/RandomIndexInvoker.h"

#include "common/extensions/TimingExtensions.h"
#include "platform/core/Random.h"

namespace tovan {

// Pushes a value to bound targets at a lifecycle moment, enable or start, when the matching flag
// is set.
void RandomIndexInvoker::OnEnable() {
  BaseFrameworkView::OnEnable();
  if (onEnable) InvokeRandom();
}

void RandomIndexInvoker::InvokeRandom() {
  if (values.empty()) return;
  // The upper bound is exclusive: three values give 0, 1 or 2.
  TovanExtensions::OnChanged(targets, engine::Random::Range(0, static_cast<int>(values.size())));
}

void TriggerToggleOnStart::Start() {
  if (onStart) TovanExtensions::OnChanged(toggles, !reverse);
}

}  // namespace tovan
