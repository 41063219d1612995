// Tween: the handle's settings and queries, applied to the tween's slot in the store.
#include "platform/tween/Tween.h"

#include <cmath>
#include <utility>

#include "platform/core/Log.h"
#include "platform/tween/TweenStore.h"

namespace tween {
namespace {

using detail::Record;
using detail::Store;

/// Runs `change` on the live record of `tween`; a handle of an ended tween changes nothing.
template <class F>
Tween Change(const Tween& tween, F&& change) {
  // The lookup is repeated on every call, so no record pointer outlives a setting. The same handle
  // is returned either way, which keeps a chain of settings valid after the tween has ended.
  if (Record* record = Store::Get().Find(tween)) change(*record);
  return tween;
}

// Negative, NaN and infinite values all become 0, so a bad delay starts the tween without waiting
// instead of holding it forever.
float NonNegative(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; }

}  // namespace

Tween Tween::SetEase(engine::Ease ease) const {
  return Change(*this, [&](Record& r) {
    r.ease = ease;
    // The last SetEase wins: without this reset a curve set earlier would stay in charge.
    r.useCurve = false;
  });
}

Tween Tween::SetEase(engine::Ease ease, float overshootOrAmplitude, float period) const {
  return Change(*this, [&](Record& r) {
    r.ease = ease;
    r.overshoot = overshootOrAmplitude;
    r.period = period;
    r.useCurve = false;
  });
}

Tween Tween::SetEase(const engine::AnimationCurve& curve) const {
  return Change(*this, [&](Record& r) {
    r.curve = curve;
    r.useCurve = true;
  });
}

Tween Tween::SetDelay(float seconds) const {
  return Change(*this, [&](Record& r) { r.delay = NonNegative(seconds); });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  return Change(*this, [&](Record& r) {
    // Endless is stored as exactly -1: -5 becomes -1, 0 becomes 1 and 3 stays 3.
    r.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    r.loopType = type;
  });
}

Tween Tween::SetUpdate(bool independentOfTimeScale) const {
  return Change(*this, [&](Record& r) { r.independent = independentOfTimeScale; });
}

Tween Tween::SetTarget(engine::Trackable* target) const {
  return Change(*this, [&](Record& r) {
    if (r.hasTarget) {
      engine::Debug::LogWarning("TWEEN: SetTarget is only for tweens without a target; the tween keeps its own");
      return;
    }
    // Passing null leaves the tween without a target, so a later call can still give it one.
    r.hasTarget = target != nullptr;
    r.target = engine::Ref<engine::Trackable>(target);
  });
}

Tween Tween::OnUpdate(std::function<void()> action) const {
  return Change(*this, [&](Record& r) {
    // Must come before the move, which leaves `action` in an unspecified state. An empty function
    // turns the callback off.
    r.hasOnUpdate = static_cast<bool>(action);
    r.onUpdate = std::move(action);
    // Raised by both callback setters, so a changed count shows that a callback was replaced since
    // it was last read.
    ++r.callbackEdits;
  });
}

Tween Tween::OnComplete(std::function<void()> action) const {
  return Change(*this, [&](Record& r) {
    r.onComplete = std::move(action);
    ++r.callbackEdits;
  });
}

void Tween::Kill(bool complete) const {
  if (Record* record = Store::Get().Find(*this)) Store::Get().Kill(*record, complete);
}

void Tween::Pause() const {
  // A flag, not a counter: one Play undoes any number of Pause calls.
  Change(*this, [](Record& r) { r.paused = true; });
}

void Tween::Play() const {
  Change(*this, [](Record& r) { r.paused = false; });
}

bool Tween::IsActive() const { return Store::Get().Find(*this) != nullptr; }

bool Tween::IsPlaying() const {
  Record* record = Store::Get().Find(*this);
  return record && !record->paused;
}

// An ended tween gives 0, as a tween of zero length may; IsActive tells them apart.
float Tween::Duration() const {
  Record* record = Store::Get().Find(*this);
  return record ? record->duration : 0.0f;
}

// Falls back to 0 once the tween has ended, so the count has to be read while it is active.
int Tween::CompletedLoops() const {
  Record* record = Store::Get().Find(*this);
  return record ? static_cast<int>(record->completedLoops) : 0;
}

}  // namespace tween
