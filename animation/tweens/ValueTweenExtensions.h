// ValueTweenExtensions: TovanExtensions' value tweens by routine: a float after a delay (plain or through a curve),
// an endless yo-yo, a time progress and a path of segments.
#pragma once

#include <functional>
#include <vector>

#include "animation/tweens/RxTweenEnumeratorData.h"
#include "platform/engine/Routine.h"
#include "platform/math/AnimationCurve.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace tovan::TovanExtensions {

/// After `delay` scaled seconds, each frame adds the frame time to t and delivers from + clamp01(t / time) *
/// (to - from): the first value is one frame in, the last exactly `to`; a time of 0 delivers nothing.
engine::Routine IEDoValue(float from, float to, float time, std::function<void(float)> onUpdate, float delay);
/// The same with the progress clamp01(curve(t / time)).
engine::Routine IEDoValue(float from, float to, float time, std::function<void(float)> onUpdate,
                          engine::AnimationCurve curve, float delay);
/// Endless: each frame `onUpdate` gets a sawtooth from `from` to `to` per `moveTime` and `onUpdateYoYo` a
/// back-and-forth; it ends only when its runner stops it.
engine::Routine IeDoValueLoopYoYo(float from, float to, float moveTime, std::function<void(float)> onUpdate,
                                  std::function<void(float)> onUpdateYoYo);
engine::Routine IeDoValueLoopYoYo(float from, float to, float moveTime, std::function<void(float)> onUpdateYoYo);
/// `onChange` gets 0 (at once with `invokeZeroOnStart`, else after the delay), then t / time each frame (the last may
/// pass 1), then 1.
engine::Routine TimeTweenEnumerator(float time, float delay, std::function<void(float)> onChange,
                                    bool invokeZeroOnStart);
rx::Observable<rx::Unit> TimeTweenObservable(float time, float delay, std::function<void(float)> onChange,
                                             bool invokeZeroOnStart);
/// Moves each segment's target in turn from its From to its To (z = 0), by its curve or ease; a segment whose
/// target is gone is skipped.
engine::Routine RxTweenPath(std::vector<RxTweenEnumeratorData> data);

}  // namespace tovan::TovanExtensions
