// TweenObservable: a tween's end as a reactive stream, for callers that combine it with other streams.
#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/tween/Tween.h"

namespace tween {

/// Emits one Unit and completes when the tween completes (its last loop ends, or Complete or Kill(true) runs). A
/// tween killed without completing (also by its target's destruction) completes the stream without a value, and so
/// does one that has ended before the subscription; `co_await rx::WaitForCompletion(...)` goes on in every case.
rx::Observable<rx::Unit> OnCompleteAsObservable(const Tween& tween);

}  // namespace tween
