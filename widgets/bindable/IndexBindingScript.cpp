// IndexBindingScript: the value path, the random value and the editor set-up.
#include "widgets/bindable/IndexBindingScript.h"

#include <algorithm>

#include "common/extensions/FanOut.h"
#include "kernel/audio/ShortHand.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "widgets/bindable/ReentryGuard.h"

namespace tovan {

// The order matters: 23 with divide 5, mod 3 and add 10 goes 4, 1, 11. Negative input can stay
// negative: -7 with divide 2 and mod 2 goes -3, then -1.
int IndexScriptSharedSetting::Compute(int value) const {
  int v = value;
  if (divide > 0) v /= divide;
  if (mod > 0) v %= mod;
  return v + add;
}

// Only tests the flag; the caller must create a ReentryGuard right after a true result, or cycles
// go unnoticed.
bool IndexBindingScript::Enter() {
  if (!_busy) return true;
  // A scene whose forward lists lead back here would recurse without end: the nested call is dropped.
  engine::Debug::LogError("tovan : binding cycle, nested change dropped on " + name(), this);
  return false;
}

void IndexBindingScript::OnChanged(int value) {
  // Ignore is tested first, so an ignored script reached by a cycle returns without logging.
  if (_ignore || !Enter()) return;
  ReentryGuard busy(_busy);
  sharedSetting.lastValue = value;
  PlaySoundOnChanged();
  // The first value a fresh script receives is not kept; every later one is.
  if (_overwritten) _index = value;
  // Set after the test above, so storing begins with the second value: a fresh script given 4 and
  // then 7 keeps 0, then 7.
  _overwritten = true;
  TovanExtensions::OnChanged(sharedSetting.others, value);
  for (const auto& other : sharedSetting.othersIndex2) {
    if (other) other->SetIndex2(value);
  }
  // Runs last, so the raw receivers have already been updated when this script shows its own
  // mapped value.
  OnValueChanged(sharedSetting.Compute(value));
}

void IndexBindingScript::OnChangedBoolean(bool value) { OnChanged(value ? 1 : 0); }

void IndexBindingScript::OnChangedRandom() { OnChanged(engine::Random::Range(0, Count())); }

// Passes the stored result straight on, since sending it through Compute would map it twice.
// Ignore is not consulted here or in SetIndex2.
void IndexBindingScript::OnChangedLastValue() {
  if (!Enter()) return;
  ReentryGuard busy(_busy);
  OnValueChanged(_lastComputed);
}

void IndexBindingScript::SetIndex2(int value) {
  if (!Enter()) return;
  ReentryGuard busy(_busy);
  // Stored before the re-apply, because overrides of OnValueChanged may read it. A script that has
  // received no value yet re-applies 0.
  sharedSetting.index2 = value;
  OnValueChanged(_lastComputed);
  TovanExtensions::OnChanged(sharedSetting.index2ToOther1, value);
}

void IndexBindingScript::OnShow(bool overwritten) {
  _overwritten = overwritten;
  // Takes the full path, so a replay also plays the sounds and forwards again.
  OnChanged(_index);
}

void IndexBindingScript::OnEnable() {
  BaseBindingAction::OnEnable();
  if (onChangedRandomOnEnable) OnChangedRandom();
}

void IndexBindingScript::PlaySoundOnChanged() {
  for (const IntFloat& entry : sharedSetting.sounds) ShortHand::PlaySound(entry.value, entry.value2);
}

void IndexBindingScript::OnValueChanged(int computedValue) {
  _lastComputed = computedValue;
  TovanExtensions::OnChanged(sharedSetting.othersComputed, computedValue);
  for (const auto& other : sharedSetting.othersComputedIndex2) {
    if (other) other->SetIndex2(computedValue);
  }
}

void IndexBindingScript::CopySetting() {
  // A sound of 0 or less leaves the existing sounds in place, whereas the fields below are
  // overwritten even by empty lists.
  if (sound > 0) sharedSetting.sounds = {IntFloat(sound, 0.0f)};
  sharedSetting.add = add;
  sharedSetting.divide = divide;
  sharedSetting.mod = mod;
  sharedSetting.others = others;
  sharedSetting.othersComputed = othersComputed;
  sharedSetting.othersIndex2 = othersIndex2;
  sharedSetting.othersComputedIndex2 = othersComputedIndex2;
  sharedSetting.index2ToOther1 = index2ToOther1;
}

// The member pointer selects which forward list to link, so raw and computed links share this
// code.
void IndexBindingScript::LinkSiblings(IndexBindingList IndexScriptSharedSetting::*member) {
  IndexBindingList siblings;
  for (IndexBindingScript* sibling : gameObject()->GetComponents<IndexBindingScript>()) {
    // The component query also returns this script, which must not forward to itself.
    if (sibling != this) siblings.emplace_back(sibling);
  }
  sharedSetting.*member = siblings;
  // No two siblings may forward to each other.
  for (const auto& sibling : siblings) {
    // The last script linked wins: linking A and then B leaves B forwarding to A, with B removed
    // from A's list.
    std::erase_if(sibling->sharedSetting.*member, [this](const auto& ref) { return ref.Get() == this; });
  }
}

void IndexBindingScript::LoadOther() { LinkSiblings(&IndexScriptSharedSetting::others); }

void IndexBindingScript::LoadOtherCompute() { LinkSiblings(&IndexScriptSharedSetting::othersComputed); }

}  // namespace tovan

namespace tovan::TovanExtensions {

void OnChanged(const std::vector<engine::Ref<IndexBindingScript>>& scripts, int value) {
  FanOut(scripts, "IndexBindingScript is null", nullptr, false,
         [value](IndexBindingScript& script) { script.OnChanged(value); });
}

void OnChangedBoolean(const std::vector<engine::Ref<IndexBindingScript>>& scripts, bool value) {
  FanOut(scripts, "toggle is null", nullptr, false,
         [value](IndexBindingScript& script) { script.OnChangedBoolean(value); });
}

}  // namespace tovan::TovanExtensions
