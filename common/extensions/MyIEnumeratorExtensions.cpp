// MyIEnumeratorExtensions: the value tweens, the increments over time and the small routines.
#include "common/extensions/MyIEnumeratorExtensions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/rx/FrameSources.h"
#include "platform/rx/Operators.h"

namespace tovan::MyIEnumeratorExtensions {
namespace {

float Delta() { return engine::Time::deltaTime(); }

float Distance(float from, float to) { return std::fabs(to - from); }
float Distance(engine::Vector3 from, engine::Vector3 to) { return (to - from).magnitude(); }

/// The duration of a speed form; 0 (deliver `to` at once) for a speed of 0 or less.
template <class V>
float SpeedDuration(V from, V to, float speed) {
  // From 2 to 10 at speed 4 takes 2 seconds. A speed that is not a number fails the comparison too
  // and gives 0.
  return speed > 0.0f ? Distance(from, to) / speed : 0.0f;
}

/// Counts the delay frame by frame, then delivers from + (to - from) * progress(t) each frame until t reaches
/// `duration`, and `to` last. A duration of 0 or less (or not a number) delivers `to` once.
template <class V, class Progress>
engine::Routine ValueTween(V from, V to, float duration, Progress progress, std::function<void(V)> onUpdate,
                           float delay) {
  float t = 0.0f;
  // The current frame's delta is counted before the first wait. With a delay of 0.05 and frames of
  // 0.02 this waits three frames; the 0.01 overshoot is dropped when t restarts at 0. Without a
  // delay the first value is delivered in the routine's first step.
  while (t < delay) {
    t += Delta();
    co_await engine::NextFrame{};
  }
  t = 0.0f;
  // The value is delivered before t advances, which is why the first one is at t = 0. With a
  // duration of 0.05 and frames of 0.02, t is 0, 0.02 and 0.04, and the fourth call delivers `to`.
  while (t < duration) {
    onUpdate(from + (to - from) * progress(t));
    t += Delta();
    co_await engine::NextFrame{};
  }
  // Delivered outside the loop so the end is exact whatever the frame times or the rounding. A
  // curve that does not end at 1 jumps to `to` here.
  onUpdate(to);
}

// ValueTween asks for progress only while t < duration, so the division never sees a duration of
// 0.
auto Linear(float duration) {
  return [duration](float t) { return engine::Mathf::Clamp01(t / duration); };
}

// Clamping cuts off a curve's overshoot: a curve value of 1.2 delivers `to`, and -0.1 delivers
// `from`. The curve is read over 0 to 1, not in seconds.
auto ByCurve(engine::AnimationCurve curve, float time) {
  return [curve = std::move(curve), time](float t) { return engine::Mathf::Clamp01(curve.Evaluate(t / time)); };
}

rx::Observable<rx::Unit> Run(std::function<engine::Routine()> factory) { return rx::FromCoroutine(std::move(factory)); }

}  // namespace

// Not a coroutine itself: the duration is fixed at the call, and ValueTween's by-value parameters
// keep the callback and the progress alive between frames.
engine::Routine IeValue(float from, float to, float speed, std::function<void(float)> onUpdate, float delay) {
  float duration = SpeedDuration(from, to, speed);
  return ValueTween(from, to, duration, Linear(duration), std::move(onUpdate), delay);
}

engine::Routine IeValue(float from, float to, float time, engine::AnimationCurve curve,
                        std::function<void(float)> onUpdate, float delay) {
  return ValueTween(from, to, time, ByCurve(std::move(curve), time), std::move(onUpdate), delay);
}

engine::Routine IeValue(engine::Vector3 from, engine::Vector3 to, float speed,
                        std::function<void(engine::Vector3)> onUpdate, float delay) {
  float duration = SpeedDuration(from, to, speed);
  return ValueTween(from, to, duration, Linear(duration), std::move(onUpdate), delay);
}

engine::Routine IeValue(engine::Vector3 from, engine::Vector3 to, float time, engine::AnimationCurve curve,
                        std::function<void(engine::Vector3)> onUpdate, float delay) {
  return ValueTween(from, to, time, ByCurve(std::move(curve), time), std::move(onUpdate), delay);
}

rx::Observable<rx::Unit> IoValue(float from, float to, float speed, std::function<void(float)> onUpdate, float delay) {
  // Everything is captured by copy and copied again into each routine, so the factory can run once
  // per subscription and start from `from` each time. The other IoValue forms work alike.
  return Run([=] { return IeValue(from, to, speed, onUpdate, delay); });
}

rx::Observable<rx::Unit> IoValue(float from, float to, float time, engine::AnimationCurve curve,
                                 std::function<void(float)> onUpdate, float delay) {
  return Run([=] { return IeValue(from, to, time, curve, onUpdate, delay); });
}

rx::Observable<rx::Unit> IoValue(engine::Vector3 from, engine::Vector3 to, float speed,
                                 std::function<void(engine::Vector3)> onUpdate, float delay) {
  return Run([=] { return IeValue(from, to, speed, onUpdate, delay); });
}

rx::Observable<rx::Unit> IoValue(engine::Vector3 from, engine::Vector3 to, float time, engine::AnimationCurve curve,
                                 std::function<void(engine::Vector3)> onUpdate, float delay) {
  return Run([=] { return IeValue(from, to, time, curve, onUpdate, delay); });
}

engine::Routine IEDoValue(rx::FloatReactiveProperty& property, float to, float time, float delay) {
  if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
  if (!(time > 0.0f)) {
    // Over no time the whole amount is due at once (the loop below would add nothing).
    property.SetValue(property.Value() + to);
    co_return;
  }
  float t = 0.0f;
  while (t < time) {
    // a is the elapsed time after this frame, capped at `time` so that the increments add up to
    // `to`. With to = 10, time = 1 and frames of 0.4, the property gains 4, 4 and then 2.
    float a = std::min(t + Delta(), time);
    // Only the increment is added, so other changes made meanwhile survive.
    property.SetValue(property.Value() + to * (a - t) / time);
    t = a;
    co_await engine::WaitForEndOfFrame{};
  }
}

engine::Routine IEDoValue(rx::IntReactiveProperty& property, int to, float time, float delay) {
  if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
  // Read after the delay, so changes made during it are kept. Changes made later, while the loop
  // runs, are overwritten, because each step sets start plus a share instead of adding to the
  // current value.
  int start = property.Value();
  if (!(time > 0.0f)) {
    property.SetValue(start + to);
    co_return;
  }
  float t = 0.0f;
  while (t < time) {
    t = std::min(t + Delta(), time);
    // With to = 5, time = 1 and frames of 0.4 the shares are 2, 4 and 5. Floor rounds a negative
    // amount away from zero: -1.5 becomes -2. The cap on t makes the last quotient exactly 1, so
    // the full amount is reached.
    property.SetValue(start + static_cast<int>(std::floor(t / time * static_cast<float>(to))));
    engine::Debug::Log(engine::ToString(property.Value()));
    co_await engine::WaitForEndOfFrame{};
  }
}

rx::Observable<rx::Unit> DoValue(rx::FloatReactiveProperty& property, float to, float time, float delay) {
  // The property is captured by reference and the amounts by value. Each subscription runs a new
  // routine, so subscribing twice adds `to` twice.
  return Run([&property, to, time, delay] { return IEDoValue(property, to, time, delay); });
}

rx::Observable<rx::Unit> DoValue(rx::IntReactiveProperty& property, int to, float time, float delay) {
  return Run([&property, to, time, delay] { return IEDoValue(property, to, time, delay); });
}

engine::Routine ActionAsIEnumerator(std::function<void()> action) {
  action();
  // This wait also makes the function a coroutine, which is what holds the action back until the
  // routine's first step.
  co_await engine::NextFrame{};
}

rx::Observable<rx::Unit> ToObservable(std::function<void()> action) {
  return Run([action = std::move(action)] { return ActionAsIEnumerator(action); });
}

engine::Routine IESetActive(engine::Ref<engine::GameObject> gameObject, bool active) {
  // The reference is tested when the step runs, not when the routine is made, so an object
  // destroyed in between is skipped.
  if (gameObject) gameObject->SetActive(active);
  co_await engine::NextFrame{};
}

rx::Observable<rx::Unit> SetActiveAsObservable(engine::Ref<engine::GameObject> gameObject, bool active) {
  // Written once when the observable is made, not on each subscription.
  engine::Debug::Log("SetActiveAsObservable");
  return Run([gameObject = std::move(gameObject), active] { return IESetActive(gameObject, active); });
}

engine::Routine IEWaitTo(std::vector<rx::BoolReactiveProperty*> properties, bool value) {
  // Capturing by reference works because `properties` is a by-value parameter, kept in the
  // coroutine's frame across the waits. The pointers in it are not owned. An empty list counts as
  // holding, so the routine then ends at the first end of frame.
  auto allHold = [&properties, value] {
    return std::all_of(properties.begin(), properties.end(),
                       [value](const rx::BoolReactiveProperty* property) { return property->Value() == value; });
  };
  // The wait comes before the test, so even properties that already hold the value cost one end of
  // frame. Values are sampled only there: a property that reaches `value` and leaves it within one
  // frame goes unnoticed.
  do {
    co_await engine::WaitForEndOfFrame{};
  } while (!allHold());
}

rx::Observable<rx::Unit> WaitTo(std::vector<rx::BoolReactiveProperty*> properties, bool value) {
  return Run([properties = std::move(properties), value] { return IEWaitTo(properties, value); });
}

rx::Observable<bool> WaitTo(const rx::BoolReactiveProperty& property, bool value) {
  // Take(1) must follow Where: placed before it, a first value that does not match would complete
  // the sequence without emitting. The emitted bool is the held value itself, so waiting for false
  // emits false.
  return property.AsObservable().DistinctUntilChanged().Where([value](bool held) { return held == value; }).Take(1);
}

}  // namespace tovan::MyIEnumeratorExtensions
