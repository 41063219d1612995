// Tweens: the module-wide entry points over the tween store.
#include "platform/tween/Tweens.h"

#include "platform/core/Log.h"
#include "platform/tween/TweenStore.h"

namespace tween {

// Forwards the module's free functions to the one store, which the first of these calls creates;
// the functions in `detail` pass on the slot steps Acquire, Attach and Abandon.
void Step(float scaledDeltaSeconds, float unscaledDeltaSeconds) {
  detail::Store::Get().Step(scaledDeltaSeconds, unscaledDeltaSeconds);
}

// A null target kills nothing and returns 0, even if tweens without a target are running.
int Kill(const engine::Trackable* target, bool complete) {
  return detail::Store::Get().KillMatching(target, false, complete);
}

// The null target is ignored here, because `all` is set.
int KillAll(bool complete) { return detail::Store::Get().KillMatching(nullptr, true, complete); }

bool IsTweening(const engine::Trackable* target) { return detail::Store::Get().IsTweening(target); }

int ActiveCount() { return detail::Store::Get().ActiveCount(); }

void Reserve(int count) {
  // A negative count cast to size_t would ask for an enormous number of slots.
  if (count > 0) detail::Store::Get().Reserve(static_cast<std::size_t>(count));
}

namespace detail {

Slot Acquire(engine::Trackable* target, float duration, std::size_t size, std::size_t align) {
  return Store::Get().Acquire(target, duration, size, align);
}

void Attach(const Tween& tween, Plugin* plugin) { Store::Get().Attach(tween, plugin); }

void Abandon(const Tween& tween) { Store::Get().Abandon(tween); }

void LogMissingTarget(const char* shortcut) {
  engine::Debug::LogError(std::string("TWEEN: ") + shortcut + " needs a target, got null; no tween was made");
}

}  // namespace detail
}  // namespace tween
