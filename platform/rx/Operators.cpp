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
  if (_firstCount < _first.size()) {
    _first[_firstCount++] = std::move(upstream);
  } else {
    _more.push_back(std::move(upstream));
  }
}

void Sink::OnDispose() {
  // Taken out first: a disposal that reaches this sink again finds nothing left to dispose.
  std::array<Disposable, 2> first = std::exchange(_first, {});
  const std::size_t firstCount = std::exchange(_firstCount, 0);
  std::vector<Disposable> more = std::exchange(_more, {});
  for (std::size_t i = 0; i < firstCount; ++i) first[i].Dispose();
  for (auto& each : more) each.Dispose();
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
