// To: the generic tweens. `To` drives any value through a getter and a setter; `Float` hands each value of a
// number tween to a callback. Neither has a target unless SetTarget gives it one.
#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenPlugin.h"

namespace tween {
namespace detail {

template <class V, class Getter, class Setter>
class AccessorPlugin final : public Plugin {
 public:
  AccessorPlugin(Getter getter, Setter setter, V end)
      : _getter(std::move(getter)), _setter(std::move(setter)), _start(end), _end(end) {}
  void Start(engine::Trackable*) override { _start = _getter(); }
  void Apply(engine::Trackable*, float eased) override { _setter(detail::Lerp(_start, _end, eased)); }

 private:
  Getter _getter;
  Setter _setter;
  V _start;
  V _end;
};

template <class V, class Callback>
class VirtualPlugin final : public Plugin {
 public:
  VirtualPlugin(V from, V to, Callback onValue) : _from(from), _to(to), _onValue(std::move(onValue)) {}
  void Start(engine::Trackable*) override {}
  void Apply(engine::Trackable*, float eased) override { _onValue(detail::Lerp(_from, _to, eased)); }

 private:
  V _from;
  V _to;
  Callback _onValue;
};

template <class Getter>
using GetterValue = std::decay_t<std::invoke_result_t<Getter&>>;

}  // namespace detail

/// Tweens the value behind `getter`/`setter` from what the getter reads when the tween starts to `end`:
///   tween::To([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 0.5f);
/// Values: float, Vector2, Vector3, Vector4, Color.
template <class Getter, class Setter>
requires detail::Tweenable<detail::GetterValue<Getter>> && std::invocable < Setter&, const detail::GetterValue<Getter>
& > Tween To(Getter getter, Setter setter, detail::GetterValue<Getter> end, float duration) {
  using V = detail::GetterValue<Getter>;
  return detail::Create<detail::AccessorPlugin<V, Getter, Setter>>(nullptr, duration, std::move(getter),
                                                                   std::move(setter), end);
}

/// A number tween from `from` to `to` that calls `onValue` with every value (the first at the first step).
template <class Callback>
requires std::invocable<Callback&, float> Tween Float(float from, float to, float duration, Callback onValue) {
  return detail::Create<detail::VirtualPlugin<float, Callback>>(nullptr, duration, from, to, std::move(onValue));
}

}  // namespace tween
