// CooldownProgressScript: the per-frame cooldown.
#include "economy/meta/CooldownProgressScript.h"

#include "animation/bindable/ProgressScript.h"
#include "animation/bindable/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"
#include "platform/engine/Time.h"
#include "platform/rx/FrameSources.h"

namespace tovan {

// StartCooldown stores the duration and the action, then subscribes Tick to every frame through
// one serial slot, so a new start replaces the running stream. Each Tick takes the frame's game
// time off the remainder and updates the bar; the first Tick that finds nothing left ends the
// cooldown and runs the action. ResetCoolDown empties the same slot but drops the action.
void CooldownProgressScript::StartCooldown(float time, std::function<void()> afterCooldown) {
  _time = time;
  _action = std::move(afterCooldown);
  _remaining = time;
  TovanExtensions::OnChanged(activeWhenProgressing, true);
  onProgressing = true;
  // The stream ends with the view (the member goes with it), so no frame reaches a destroyed view.
  engine::Ref<CooldownProgressScript> self(this);
  _cooldown.Set(rx::EveryUpdate().Subscribe([self](const long&) {
    if (self) self->Tick();
  }));
}

void CooldownProgressScript::Tick() {
  if (_remaining > 0.0f) {
    _remaining -= engine::Time::deltaTime();
    // With a total of 2 and 1.5 remaining, the bar gets 0.75. A start with time 0 goes straight to
    // the end branch and never divides.
    if (progressScript) progressScript->OnChanged(_remaining / _time);
    return;
  }
  // The slot is emptied before the action runs, so an action that calls StartCooldown keeps its
  // new subscription.
  _cooldown.Set(rx::Disposable{});
  onProgressing = false;
  TovanExtensions::OnChanged(activeWhenProgressing, false);
  // Moved to a local first, because the action may assign _action while it is still executing.
  std::function<void()> action = std::move(_action);
  _action = nullptr;
  if (action) action();
  if (progressScript) progressScript->OnChanged(0.0f);
}

void CooldownProgressScript::ResetCoolDown() {
  _cooldown.Set(rx::Disposable{});
  _action = nullptr;
  TovanExtensions::OnChanged(activeWhenProgressing, false);
  onProgressing = false;
  if (progressScript) progressScript->OnChanged(0.0f);
}

void CooldownProgressScript::LogCustomInt(int value) {
  BaseFrameworkView::LogCustomInt(value);
  StartCooldown(static_cast<float>(value), nullptr);
}

}  // namespace tovan
