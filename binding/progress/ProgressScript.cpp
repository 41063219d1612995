// ProgressScript and ProgressScriptInt: the value chains.
#include "binding/progress/ProgressScript.h"

namespace tovan {

// Forwarding is depth first: an entry finishes its whole chain before the next one starts, so a
// list must not lead back here.
void ProgressScript::OnChanged(float value) {
  Trigger(value);
  for (const auto& other : others) {
    if (other) other->OnChanged(value);
  }
}

void ProgressScript::TriggerToggle(float value, bool reverse) {
  for (const auto& other : others) {
    if (other) other->TriggerToggle(value, reverse);
  }
}

void ProgressScriptInt::OnChanged(int value) {
  // Kept before the forwarding, so IsFinish and Last already answer for the new value while the
  // displays update.
  _last = value;
  for (const auto& progress : intProgresses) {
    if (progress) progress->OnChanged(value);
  }
  Trigger(value);
  // The casts come before the division: 3 of 10 gives 0.3, where int division would give 0.
  const float fraction = static_cast<float>(value) / static_cast<float>(Target());
  for (const auto& progress : progresses) {
    if (progress) progress->OnChanged(fraction);
  }
}

}  // namespace tovan
