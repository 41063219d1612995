// MyIEnumeratorExtensions: timed routines that drive a float or a 3-vector from a start to an end frame by frame,
// add an amount to a reactive property over time, wrap an action or an activation as a routine, and wait for bool
// properties; each with its observable form.
//
// A routine here does not start by itself: a view starts it on its own runner (it stops with the view), or an
// observable form runs it on the engine's runner for each subscription. Properties and objects a routine is given
// must outlive it; limit the subscription to the owner's life (TakeUntilDisable).
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"

namespace tovan::MyIEnumeratorExtensions {

// The value tweens: after `delay` seconds (counted frame by frame), each frame delivers the value at the elapsed
// time, the first being `from`, the last exactly `to`. The speed forms last |to - from| / speed seconds; a speed or
// duration of 0 or less delivers `to` once. The curve forms deliver from + (to - from) * clamp01(curve(t / time)).
engine::Routine IeValue(float from, float to, float speed, std::function<void(float)> onUpdate, float delay);
engine::Routine IeValue(float from, float to, float time, engine::AnimationCurve curve,
                        std::function<void(float)> onUpdate, float delay);
engine::Routine IeValue(engine::Vector3 from, engine::Vector3 to, float speed,
                        std::function<void(engine::Vector3)> onUpdate, float delay);
engine::Routine IeValue(engine::Vector3 from, engine::Vector3 to, float time, engine::AnimationCurve curve,
                        std::function<void(engine::Vector3)> onUpdate, float delay);
rx::Observable<rx::Unit> IoValue(float from, float to, float speed, std::function<void(float)> onUpdate, float delay);
rx::Observable<rx::Unit> IoValue(float from, float to, float time, engine::AnimationCurve curve,
                                 std::function<void(float)> onUpdate, float delay);
rx::Observable<rx::Unit> IoValue(engine::Vector3 from, engine::Vector3 to, float speed,
                                 std::function<void(engine::Vector3)> onUpdate, float delay);
rx::Observable<rx::Unit> IoValue(engine::Vector3 from, engine::Vector3 to, float time, engine::AnimationCurve curve,
                                 std::function<void(engine::Vector3)> onUpdate, float delay);

/// After `delay` scaled seconds, adds `to` to the property over `time` seconds in per-frame increments (other
/// changes meanwhile survive); a time of 0 or less adds it at once.
engine::Routine IEDoValue(rx::FloatReactiveProperty& property, float to, float time, float delay);
/// After `delay` scaled seconds, moves the property from its value then to that value + `to` over `time` seconds,
/// in whole steps (each written to the log); a time of 0 or less adds it at once.
engine::Routine IEDoValue(rx::IntReactiveProperty& property, int to, float time, float delay);
rx::Observable<rx::Unit> DoValue(rx::FloatReactiveProperty& property, float to, float time, float delay);
rx::Observable<rx::Unit> DoValue(rx::IntReactiveProperty& property, int to, float time, float delay);

/// Runs `action` at the first step, then ends a frame later.
engine::Routine ActionAsIEnumerator(std::function<void()> action);
rx::Observable<rx::Unit> ToObservable(std::function<void()> action);
/// Sets the object's active flag at the first step (nothing once it is gone), then ends a frame later.
engine::Routine IESetActive(engine::Ref<engine::GameObject> gameObject, bool active);
/// Logs "SetActiveAsObservable", then as IESetActive per subscription.
rx::Observable<rx::Unit> SetActiveAsObservable(engine::Ref<engine::GameObject> gameObject, bool active);

/// Waits for the end of the frame, then ends at the first end of frame at which every property holds `value`.
engine::Routine IEWaitTo(std::vector<rx::BoolReactiveProperty*> properties, bool value);
rx::Observable<rx::Unit> WaitTo(std::vector<rx::BoolReactiveProperty*> properties, bool value);
/// Emits once, the first time the property holds `value` (at once when it holds it already), then completes.
rx::Observable<bool> WaitTo(const rx::BoolReactiveProperty& property, bool value);

}  // namespace tovan::MyIEnumeratorExtensions
