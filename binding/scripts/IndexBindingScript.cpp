// IndexBindingScript: the value path.
#include "binding/scripts/IndexBindingScript.h"

#include "common/extensions/TimingExtensions.h"
#include "kernel/audio/ShortHand.h"

namespace tovan {

int IndexScriptSharedSetting::Compute(int value) const {
  int v = value;
  // With divide 10, mod 3 and add 1, 47 becomes 4, then 1, then 2; -47 becomes -4, then -1, then
  // 0.
  if (divide > 0) v /= divide;
  if (mod > 0) v %= mod;
  return v + add;
}

void IndexBindingScript::OnChanged(int value) {
  if (_ignore) return;
  sharedSetting.lastValue = value;
  PlaySoundOnChanged();
  // The first value a fresh script receives is not kept; every later one is.
  if (_overwritten) _index = value;
  _overwritten = true;
  // Other scripts get the raw value and apply their own mapping. They are served before this
  // script shows its own result.
  TovanExtensions::OnChanged(sharedSetting.others, value);
  for (const auto& other : sharedSetting.othersIndex2) {
    if (other) other->SetIndex2(value);
  }
  OnValueChanged(sharedSetting.Compute(value));
}

void IndexBindingScript::OnChangedBoolean(bool value) { OnChanged(value ? 1 : 0); }

// The stored value is already mapped, so it skips OnChanged; with add 1, a stored 2 would
// otherwise become 3. The computed forwarding does run again.
void IndexBindingScript::OnChangedLastValue() { OnValueChanged(_lastComputed); }

void IndexBindingScript::SetIndex2(int value) {
  // Stored before the value is re-applied, because members read it while applying. Before any
  // value has arrived, 0 is re-applied.
  sharedSetting.index2 = value;
  OnValueChanged(_lastComputed);
  TovanExtensions::OnChanged(sharedSetting.index2ToOther1, value);
}

void IndexBindingScript::OnShow(bool overwritten) {
  _overwritten = overwritten;
  OnChanged(_index);
}

void IndexBindingScript::PlaySoundOnChanged() {
  for (const IntFloat& sound : sharedSetting.sounds) ShortHand::PlaySound(sound.value, sound.value2);
}

void IndexBindingScript::OnValueChanged(int computedValue) {
  _lastComputed = computedValue;
  TovanExtensions::OnChanged(sharedSetting.othersComputed, computedValue);
  for (const auto& other : sharedSetting.othersComputedIndex2) {
    if (other) other->SetIndex2(computedValue);
  }
}

}  // namespace tovan
