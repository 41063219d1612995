// ValueTweenExtensions: the routines behind TovanExtensions' value tweens.
#include "animation/tweens/ValueTweenExtensions.h"

#include <cmath>
#include <utility>

#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/rx/FrameSources.h"

namespace tovan::TovanExtensions {
namespace {

// Turns frame time into progress and hands the resulting values to callbacks, one step per frame,
// in routines the caller has to run. The two float tweens share one loop and differ only in their
// progress function, the yo-yo keeps its phase in a small struct, and the path places its targets
// itself, checking after its waits that they still exist.
float Delta() { return engine::Time::deltaTime(); }

float Blend(float from, float to, float p) { return from + engine::Mathf::Clamp01(p) * (to - from); }

template <class Progress>
engine::Routine DoValue(float from, float to, float time, std::function<void(float)> onUpdate, Progress progress,
                        float delay) {
  if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
  float t = 0.0f;
  // Time is added before the callback: with `time` 1 and frames of 0.4 s, t is 0.4, 0.8 and 1.2,
  // and the progress function clamps the last to 1. A `time` of 0 never enters, so nothing divides
  // by it.
  while (t < time) {
    t += Delta();
    onUpdate(from + progress(t) * (to - from));
    co_await engine::NextFrame{};
  }
}

/// One yo-yo step: the elapsed time within the period and the direction, for `moveTime` > 0; a period of 0 or
/// less has no inside, so every step is a period's end.
struct YoYo {
  float tm = 0.0f;
  bool flip = false;

  float Advance(float moveTime) {
    if (!(moveTime > 0.0f)) {
      flip = !flip;
      // With the flip toggled at each step, the yo-yo value alternates between the two ends,
      // `from` first.
      return 1.0f;
    }
    tm += Delta();
    if (tm > moveTime) {
      flip = !flip;
      // The overshoot carries into the next period: 0.9 plus a frame of 0.3 with a period of 1
      // flips and leaves 0.2.
      tm = std::fmod(tm, moveTime);
    }
    return tm / moveTime;
  }
};

engine::Vector3 PositionOf(const engine::Transform& target, bool isLocal) {
  return isLocal ? target.localPosition() : target.position();
}

void Place(engine::Transform& target, bool isLocal, engine::Vector3 position) {
  if (isLocal) {
    target.SetLocalPosition(position);
  } else {
    target.SetPosition(position);
  }
}

void Call(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

engine::Routine IEDoValue(float from, float to, float time, std::function<void(float)> onUpdate, float delay) {
  return DoValue(
      from, to, time, std::move(onUpdate), [time](float t) { return engine::Mathf::Clamp01(t / time); }, delay);
}

engine::Routine IEDoValue(float from, float to, float time, std::function<void(float)> onUpdate,
                          engine::AnimationCurve curve, float delay) {
  // The clamp cuts off a curve that overshoots 0 or 1.
  return DoValue(
      from, to, time, std::move(onUpdate),
      [curve = std::move(curve), time](float t) { return engine::Mathf::Clamp01(curve.Evaluate(t / time)); }, delay);
}

engine::Routine IeDoValueLoopYoYo(float from, float to, float moveTime, std::function<void(float)> onUpdate,
                                  std::function<void(float)> onUpdateYoYo) {
  YoYo yoyo;
  for (;;) {
    float p = yoyo.Advance(moveTime);
    if (onUpdate) onUpdate(Blend(from, to, p));
    // Mirroring p while flipped avoids a jump: 0.2 into the way back gives 0.8. Unlike `onUpdate`,
    // this callback is called unchecked and must be set.
    onUpdateYoYo(Blend(from, to, yoyo.flip ? 1.0f - p : p));
    co_await engine::NextFrame{};
  }
}

engine::Routine IeDoValueLoopYoYo(float from, float to, float moveTime, std::function<void(float)> onUpdateYoYo) {
  return IeDoValueLoopYoYo(from, to, moveTime, {}, std::move(onUpdateYoYo));
}

engine::Routine TimeTweenEnumerator(float time, float delay, std::function<void(float)> onChange,
                                    bool invokeZeroOnStart) {
  if (invokeZeroOnStart) onChange(0.0f);
  if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
  float t = 0.0f;
  if (!invokeZeroOnStart) onChange(0.0f);
  co_await engine::NextFrame{};
  while (t < time) {
    t += Delta();
    // Not clamped: t of 1.2 with `time` 1 delivers 1.2, and the closing 1 follows a frame later.
    onChange(t / time);
    co_await engine::NextFrame{};
  }
  onChange(1.0f);
}

rx::Observable<rx::Unit> TimeTweenObservable(float time, float delay, std::function<void(float)> onChange,
                                             bool invokeZeroOnStart) {
  // Captures by copy, so the factory can still run after this call has returned.
  return rx::FromCoroutine([=] { return TimeTweenEnumerator(time, delay, onChange, invokeZeroOnStart); });
}

engine::Routine RxTweenPath(std::vector<RxTweenEnumeratorData> data) {
  for (const RxTweenEnumeratorData& segment : data) {
    if (!segment.Target) continue;
    // Placed before the delay, so the target waits at its From.
    Place(*segment.Target, segment.IsLocal, engine::Vector3(segment.From.x, segment.From.y, 0.0f));
    if (segment.DelayBefore > 0.0f) co_await engine::WaitForSeconds{segment.DelayBefore};
    if (!segment.Target) continue;
    // Read back after the delay, so a target moved meanwhile starts from where it stands.
    engine::Vector3 start = PositionOf(*segment.Target, segment.IsLocal);
    float duration = segment.Duration;
    if (segment.UseSpeed) {
      // An offset of (3, 4) is 5 long and takes 2.5 s at speed 2.
      engine::Vector2 distance(segment.To.x - start.x, segment.To.y - start.y);
      // Without a speed the segment could never arrive: it jumps to its end instead.
      duration = segment.Speed > 0.0f ? distance.magnitude() / segment.Speed : 0.0f;
    }
    // The loop stops before x reaches 1, and a duration of 0 skips it; the placement after it is
    // what lands on To.
    for (float t = 0.0f; t < duration; t += Delta()) {
      float x = t / duration;
      float p = engine::Mathf::Clamp01(segment.UseCurve ? segment.Curve.Evaluate(x) : Evaluate(segment.Ease, x));
      Place(*segment.Target, segment.IsLocal,
            engine::Vector3(start.x + (segment.To.x - start.x) * p, start.y + (segment.To.y - start.y) * p, 0.0f));
      Call(segment.OnUpdate);
      co_await engine::NextFrame{};
      if (!segment.Target) break;
    }
    // A target lost on the way gets no OnFinish, and the path goes on with the next segment.
    if (!segment.Target) continue;
    Place(*segment.Target, segment.IsLocal, engine::Vector3(segment.To.x, segment.To.y, 0.0f));
    Call(segment.OnUpdate);
    Call(segment.OnFinish);
  }
}

}  // namespace tovan::TovanExtensions
