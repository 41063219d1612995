// Operators: the sink, the count checks and WhenAll.
#include "platform/rx/Operators.h"

#include "platform/rx/FrameSources.h"

namespace rx {
namespace detail {

void Sink::Hold(Disposable upstream) {
  if (IsDisposed()) {
    upstream.Dispose();
    return;
  }
  _upstream.push_back(std::move(upstream));
}

void Sink::OnDispose() {
  std::vector<Disposable> upstream = std::exchange(_upstream, {});
  for (auto& each : upstream) each.Dispose();
}

Observable<long> ScaledTimer(float seconds) { return Timer(seconds, TimerClock::Scaled); }

int CheckedCount(const char* operatorName, int count, int minimum) {
  if (count >= minimum) return count;
  LogMisuse(std::string("RX: ") + operatorName + " needs a count of " + std::to_string(minimum) + " or more, got " +
            std::to_string(count) + "; it uses " + std::to_string(minimum));
  return minimum;
}

}  // namespace detail

Observable<Unit> WhenAll(std::vector<Observable<Unit>> sources) {
  return Merge(std::move(sources)).Where([](const Unit&) { return false; }).Concat(Return(Unit{}));
}

}  // namespace rx
