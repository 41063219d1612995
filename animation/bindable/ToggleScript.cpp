// ToggleScript: the value path and the editor set-up.
#include "animation/bindable/ToggleScript.h"

#include "animation/base/BaseRxAnimator.h"
#include "common/extensions/FanOut.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/audio/ShortHand.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "widgets/bindable/ReentryGuard.h"

namespace tovan {

// Takes an on/off value through a cycle check, applies it here and then forwards it raw, so each
// toggle down the chain applies its own reverse. The free functions at the end do the forwarding
// for whole lists and keep a bool a bool and an int an int.
bool ToggleScript::Enter() {
  if (!_busy) return true;
  // A scene whose forward lists lead back here would recurse without end: the nested call is dropped.
  engine::Debug::LogError("tovan : toggle cycle, nested change dropped on " + name(), this);
  return false;
}

void ToggleScript::Apply(bool val) {
  // Stored before the animators and Trigger run, so code they call already reads the new raw
  // value.
  _currentValue = val;
  if (val) {
    for (const auto& animator : whenStartInAnimations) {
      if (animator) {
        animator->Animator_In();
      } else {
        engine::Debug::Log(gameObject()->name(), gameObject());
      }
    }
  }
  // Inequality inverts only when reverse is set: raw false with reverse gives true, so the sounds
  // play on an off.
  bool effective = val != reverse;
  if (effective) {
    for (const IntFloat& sound : sounds) ShortHand::PlaySound(sound.value, sound.value2);
  }
  if (!disable) Trigger(effective);
}

void ToggleScript::OnChanged(bool val) {
  if (!Enter()) return;
  Apply(val);
  // If A and B list each other, A applies and forwards, B applies and forwards, and A's Enter then
  // drops the call, so each applies once.
  ReentryGuard busy(_busy);
  TovanExtensions::OnChanged(others, val);
}

void ToggleScript::OnChanged(int val) {
  if (!Enter()) return;
  // A 3 counts as on here, but the others still receive 3.
  Apply(val != 0);
  ReentryGuard busy(_busy);
  TovanExtensions::OnChangedInt(others, val);
}

void ToggleScript::OnChanged(bool value, bool customValue) {
  // Set first so that Trigger reads the flag of this change; the forward lists get the value
  // without it.
  custom = customValue;
  OnChanged(value);
}

void ToggleScript::LoadOther() {
  others.clear();
  for (ToggleScript* sibling : gameObject()->GetComponents<ToggleScript>()) {
    if (sibling == this) continue;
    others.emplace_back(sibling);
    // With the siblings' lists emptied, one change reaches each sibling once and none of them
    // forwards it back here.
    sibling->others.clear();
  }
}

}  // namespace tovan

namespace tovan::TovanExtensions {

void OnChanged(const std::vector<engine::Ref<ToggleScript>>& scripts, bool value) {
  FanOut(scripts, "toggle is null", nullptr, false, [value](ToggleScript& script) { script.OnChanged(value); });
}

void OnChanged(const std::vector<engine::Ref<ToggleScript>>& scripts, bool value, const engine::GameObject* callFrom) {
  FanOut(scripts, "toggle is null on ", callFrom, true, [value](ToggleScript& script) { script.OnChanged(value); });
}

void OnChangedInt(const std::vector<engine::Ref<ToggleScript>>& scripts, int value) {
  FanOut(scripts, "toggle is null", nullptr, false, [value](ToggleScript& script) { script.OnChanged(value); });
}

}  // namespace tovan::TovanExtensions
