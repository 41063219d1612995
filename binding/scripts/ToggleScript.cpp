// ToggleScript: the value path.
#include "binding/scripts/ToggleScript.h"

#include "common/extensions/TimingExtensions.h"
#include "kernel/audio/ShortHand.h"

namespace tovan {

// Each incoming value is stored raw, inverted when reverse is set and acted on, and the public
// overloads then pass the raw value on, so a receiver in others applies its own reverse.
void ToggleScript::Apply(bool val) {
  _currentValue = val;
  bool effective = val != reverse;
  if (effective) {
    for (const IntFloat& sound : sounds) ShortHand::PlaySound(sound.value, sound.value2);
  }
  if (!disable) Trigger(effective);
}

void ToggleScript::OnChanged(bool val) {
  Apply(val);
  TovanExtensions::OnChanged(others, val);
}

void ToggleScript::OnChanged(int val) {
  Apply(val != 0);
  TovanExtensions::OnChangedInt(others, val);
}

void ToggleScript::OnChanged(bool value, bool customValue) {
  // Set before the value goes out, because Trigger runs inside OnChanged and may read it.
  custom = customValue;
  OnChanged(value);
}

}  // namespace tovan
