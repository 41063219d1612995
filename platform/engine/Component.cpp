// Component and Behaviour: names, enabling, routines and delayed calls.
#include "platform/engine/Component.h"

#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace engine {

// The owner pointer starts null and is not checked here or in the name calls, so the component
// must already be attached to an object.
Transform* Component::transform() const { return _gameObject->transform(); }

const std::string& Component::name() const { return _gameObject->name(); }

void Component::SetName(std::string name) { _gameObject->SetName(std::move(name)); }

void Behaviour::SetEnabled(bool enabled) { World::Current().SetBehaviourEnabled(this, enabled); }

// The wish is stored even while the behaviour has no update slot; the hook list is touched only
// when it has one.
void Behaviour::SetUpdateWanted(bool wanted) {
  if (_updateWanted == wanted) return;
  _updateWanted = wanted;
  // A behaviour that is off joins the walk, or not, when it is turned on.
  if (_updateSlot < 0) return;
  World& world = World::Current();
  if (wanted) {
    world.AddToHook(this, World::kUpdateHook);
  } else {
    world.RemoveFromHook(this, World::kUpdateHook);
  }
}

void Behaviour::Update() { World::Current().DropEmptyHook(this, World::kUpdateHook); }
void Behaviour::LateUpdate() { World::Current().DropEmptyHook(this, World::kLateUpdateHook); }

// The mark goes into the record shared by the type, so Handles then returns false for every
// behaviour pointing to it. Without a record nothing is remembered and Handles stays true.
void Behaviour::OnApplicationPause(bool /*paused*/) {
  if (_typeHandlers) _typeHandlers->emptyEvent[detail::BehaviourTypeHandlers::kPause] = true;
}
void Behaviour::OnApplicationFocus(bool /*focused*/) {
  if (_typeHandlers) _typeHandlers->emptyEvent[detail::BehaviourTypeHandlers::kFocus] = true;
}

bool Behaviour::isActiveAndEnabled() const { return _enabledState; }

// The test is on the object, not on this behaviour's enabled flag, so a disabled behaviour on an
// active object can still start routines. A refused start returns an empty handle.
Coroutine Behaviour::StartCoroutine(Routine routine) {
  if (!gameObject()->activeInHierarchy()) {
    Debug::LogError("Coroutine couldn't be started because the the game object '" + name() + "' is inactive!", this);
    return {};
  }
  return World::Current().routines().Start(std::move(routine), this, true);
}

void Behaviour::StopCoroutine(const Coroutine& routine) { routine.Stop(); }

void Behaviour::StopAllCoroutines() { World::Current().routines().StopOwnedBy(this); }

void Behaviour::Invoke(std::function<void()> action, float delaySeconds) {
  // Finished timers are dropped before each new one is added, so repeated calls do not make the
  // list grow without end.
  std::erase_if(_invokes, [](const TimerHandle& h) { return !h.IsPending(); });
  _invokes.push_back(
      World::Current().timers().Schedule(TimerClock::Scaled, delaySeconds, std::move(action), 0.0f, this));
}

// Differs from Invoke only in the rate it passes on; Invoke passes 0, so a rate of 0 here
// schedules just what Invoke would.
void Behaviour::InvokeRepeating(std::function<void()> action, float delaySeconds, float rateSeconds) {
  std::erase_if(_invokes, [](const TimerHandle& h) { return !h.IsPending(); });
  _invokes.push_back(
      World::Current().timers().Schedule(TimerClock::Scaled, delaySeconds, std::move(action), rateSeconds, this));
}

// One-shot and repeating calls share the one list, so both kinds are cancelled.
void Behaviour::CancelInvoke() {
  for (auto& handle : _invokes) handle.Cancel();
  _invokes.clear();
}

bool Behaviour::IsInvoking() const {
  // The list may still hold handles of timers that have ended, so a non-empty list proves nothing
  // and each handle is asked.
  for (auto& handle : _invokes) {
    if (handle.IsPending()) return true;
  }
  return false;
}

}  // namespace engine
