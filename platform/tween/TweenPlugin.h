// TweenPlugin: what a tween drives. A plugin reads its start value when the tween starts and writes the value at
// each eased fraction; the tween store keeps it in the tween's own slot, so stepping allocates nothing.
#pragma once

#include <concepts>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/tween/Tween.h"

namespace tween::detail {

class Plugin {
 public:
  virtual ~Plugin() = default;
  /// Reads the start value; `target` is the tween's live target, or null for a tween without one.
  virtual void Start(engine::Trackable* target) = 0;
  /// Writes the value at `eased` (0 start, 1 end; overshooting eases leave that range).
  virtual void Apply(engine::Trackable* target, float eased) = 0;
};

// Unclamped blends, so Back and Elastic eases overshoot as they should.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float t) {
  return engine::Vector2::LerpUnclamped(a, b, t);
}
inline engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) {
  return engine::Vector3::LerpUnclamped(a, b, t);
}
inline engine::Vector4 Lerp(engine::Vector4 a, engine::Vector4 b, float t) {
  return engine::Vector4::LerpUnclamped(a, b, t);
}
inline engine::Color Lerp(engine::Color a, engine::Color b, float t) { return engine::Color::LerpUnclamped(a, b, t); }

template <class V>
concept Tweenable = requires(V a, V b, float t) {
  { detail::Lerp(a, b, t) } -> std::same_as<V>;
};

/// A fresh slot for a tween of `duration` seconds tied to `target` (may be null); `memory` takes the plugin.
struct Slot {
  Tween tween;
  void* memory;
};
Slot Acquire(engine::Trackable* target, float duration, std::size_t size, std::size_t align);
/// Hands the constructed plugin to the slot; the tween runs from the next tween step.
void Attach(const Tween& tween, Plugin* plugin);
/// Gives a slot back whose plugin could not be made.
void Abandon(const Tween& tween);

template <class P, class... Args>
Tween Create(engine::Trackable* target, float duration, Args&&... args) {
  static_assert(std::is_base_of_v<Plugin, P>);
  Slot slot = Acquire(target, duration, sizeof(P), alignof(P));
  Plugin* plugin = nullptr;
  try {
    plugin = ::new (slot.memory) P(std::forward<Args>(args)...);
  } catch (...) {
    Abandon(slot.tween);
    throw;
  }
  Attach(slot.tween, plugin);
  return slot.tween;
}

/// Logs a shortcut called without a target; the caller returns an empty handle.
void LogMissingTarget(const char* shortcut);

}  // namespace tween::detail
