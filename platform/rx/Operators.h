// Operators: the bodies of Observable's operators, and Merge and WhenAll. Included by Observable.h.
// Operators that can end on their own keep a Sink per subscription; the others only wrap the observer.
#pragma once

#include <array>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/rx/Observable.h"
#include "platform/rx/SerialDisposable.h"

namespace rx {

namespace detail {

/// Per-subscription state of an operator that can end on its own. It holds the upstream subscriptions and
/// disposes them when the operator ends or its subscriber disposes it; handlers check IsDisposed first.
class Sink : public DisposableBody {
 public:
  /// Keeps `upstream`, or disposes it at once when this sink has ended already (it ended inside Subscribe).
  void Hold(Disposable upstream);

 protected:
  void OnDispose() override;

 private:
  // Operators hold one or two upstreams, kept in place; only Merge holds more.
  std::array<Disposable, 2> _first;
  std::size_t _firstCount = 0;
  std::vector<Disposable> _more;
};

using SinkPtr = std::shared_ptr<Sink>;

/// One-shot scaled-time timer for Throttle; defined beside the frame sources, which need the engine.
Observable<long> ScaledTimer(float seconds);

template <class T>
auto ForwardNext(Observer<T> down) {
  return [down = std::move(down)](const T& value) { down.OnNext(value); };
}
template <class T>
auto ForwardError(Observer<T> down) {
  return [down = std::move(down)](std::exception_ptr error) { down.OnError(std::move(error)); };
}
template <class T>
auto ForwardCompletion(Observer<T> down) {
  return [down = std::move(down)] { down.OnCompleted(); };
}
/// Passes a value on while `sink` runs.
template <class T>
auto ForwardNextWhileRunning(Observer<T> down, SinkPtr sink) {
  return [down = std::move(down), sink = std::move(sink)](const T& value) {
    if (!sink->IsDisposed()) down.OnNext(value);
  };
}
/// Ends `sink`, then passes the error on, once.
template <class T>
auto EndWithError(Observer<T> down, SinkPtr sink) {
  return [down = std::move(down), sink = std::move(sink)](std::exception_ptr error) {
    if (sink->IsDisposed()) return;
    sink->Dispose();
    down.OnError(std::move(error));
  };
}
/// Ends `sink`, then passes the completion on, once.
template <class T>
auto EndWithCompletion(Observer<T> down, SinkPtr sink) {
  return [down = std::move(down), sink = std::move(sink)] {
    if (sink->IsDisposed()) return;
    sink->Dispose();
    down.OnCompleted();
  };
}

/// An operator that only changes values: `makeOnNext(down)` builds the handler of the source's values.
template <class U, class T, class MakeOnNext>
Observable<U> Lift(Observable<T> source, MakeOnNext makeOnNext) {
  return MakeObservable<U>([source = std::move(source), makeOnNext = std::move(makeOnNext)](const Observer<U>& down) {
    return source.Subscribe(MakeObserver<T>(makeOnNext(down), ForwardError(down), ForwardCompletion(down)));
  });
}

/// An operator that may end early: `makeObserver(down, sink)` builds the observer of the source.
template <class U, class T, class MakeObserverFn>
Observable<U> LiftWithSink(Observable<T> source, MakeObserverFn makeObserver) {
  return MakeObservable<U>(
      [source = std::move(source), makeObserver = std::move(makeObserver)](const Observer<U>& down) {
        auto sink = engine::MakeShared<Sink>();
        sink->Hold(source.Subscribe(makeObserver(down, SinkPtr(sink))));
        return Disposable(sink);
      });
}

template <class T>
class LastValueSink final : public Sink {
 public:
  std::optional<T> last;
};

template <class T>
class ThrottleSink final : public Sink {
 public:
  std::optional<T> pending;
  SerialDisposable timer;

 protected:
  void OnDispose() override {
    Sink::OnDispose();
    timer.Dispose();
  }
};

class CountdownSink final : public Sink {
 public:
  explicit CountdownSink(std::size_t count) : remaining(count) {}
  std::size_t remaining;
};

/// Clamps a count the caller got wrong, with a log line saying what happens instead.
int CheckedCount(const char* operatorName, int count, int minimum);

}  // namespace detail

template <class T>
template <class Predicate>
Observable<T> Observable<T>::Where(Predicate predicate) const {
  return detail::Lift<T>(*this, [predicate = std::move(predicate)](const Observer<T>& down) {
    return [down, predicate](const T& value) {
      if (predicate(value)) down.OnNext(value);
    };
  });
}

template <class T>
template <class Selector>
Observable<detail::SelectResult<T, Selector>> Observable<T>::Select(Selector selector) const {
  using U = detail::SelectResult<T, Selector>;
  return detail::Lift<U>(*this, [selector = std::move(selector)](const Observer<U>& down) {
    return [down, selector](const T& value) { down.OnNext(selector(value)); };
  });
}

template <class T>
Observable<T> Observable<T>::First() const {
  return First([](const T&) { return true; });
}

template <class T>
template <class Predicate>
Observable<T> Observable<T>::First(Predicate predicate) const {
  return detail::LiftWithSink<T>(*this, [predicate = std::move(predicate)](const Observer<T>& down,
                                                                           const detail::SinkPtr& sink) {
    return detail::MakeObserver<T>(
        [down, sink, predicate](const T& value) {
          if (sink->IsDisposed() || !predicate(value)) return;
          sink->Dispose();
          down.OnNext(value);
          down.OnCompleted();
        },
        detail::EndWithError(down, sink),
        [down, sink] {
          if (sink->IsDisposed()) return;
          sink->Dispose();
          down.OnError(std::make_exception_ptr(std::out_of_range("RX: First found no value: the stream completed")));
        });
  });
}

template <class T>
Observable<T> Observable<T>::Take(int count) const {
  count = detail::CheckedCount("Take", count, 0);
  if (count == 0) return Empty<T>();
  return detail::LiftWithSink<T>(*this, [count](const Observer<T>& down, const detail::SinkPtr& sink) {
    return detail::MakeObserver<T>(
        [down, sink, left = count](const T& value) mutable {
          if (sink->IsDisposed()) return;
          // Ended before passing the last value on, so a value sent again from inside that handler is refused.
          bool last = --left == 0;
          if (last) sink->Dispose();
          down.OnNext(value);
          if (last) down.OnCompleted();
        },
        detail::EndWithError(down, sink), detail::EndWithCompletion(down, sink));
  });
}

template <class T>
Observable<T> Observable<T>::Skip(int count) const {
  count = detail::CheckedCount("Skip", count, 0);
  return detail::Lift<T>(*this, [count](const Observer<T>& down) {
    return [down, left = count](const T& value) mutable {
      if (left > 0) {
        --left;
        return;
      }
      down.OnNext(value);
    };
  });
}

template <class T>
template <class Predicate>
Observable<T> Observable<T>::TakeWhile(Predicate predicate) const {
  return detail::LiftWithSink<T>(
      *this, [predicate = std::move(predicate)](const Observer<T>& down, const detail::SinkPtr& sink) {
        return detail::MakeObserver<T>(
            [down, sink, predicate](const T& value) {
              if (sink->IsDisposed()) return;
              if (predicate(value)) {
                down.OnNext(value);
                return;
              }
              sink->Dispose();
              down.OnCompleted();
            },
            detail::EndWithError(down, sink), detail::EndWithCompletion(down, sink));
      });
}

template <class T>
Observable<T> Observable<T>::DistinctUntilChanged() const {
  return detail::Lift<T>(*this, [](const Observer<T>& down) {
    return [down, last = std::optional<T>()](const T& value) mutable {
      if (last && *last == value) return;
      last = value;
      down.OnNext(value);
    };
  });
}

template <class T>
Observable<T> Observable<T>::DoOnCompleted(std::function<void()> action) const {
  return detail::MakeObservable<T>([source = *this, action = std::move(action)](const Observer<T>& down) {
    return source.Subscribe(
        detail::MakeObserver<T>(detail::ForwardNext(down), detail::ForwardError(down), [down, action] {
          action();
          down.OnCompleted();
        }));
  });
}

template <class T>
template <class Selector>
detail::SelectResult<T, Selector> Observable<T>::ContinueWith(Selector selector) const {
  using U = typename detail::SelectResult<T, Selector>::ValueType;
  return detail::MakeObservable<U>([source = *this, selector = std::move(selector)](const Observer<U>& down) {
    auto state = engine::MakeShared<detail::LastValueSink<T>>();
    state->Hold(source.Subscribe(detail::MakeObserver<T>([state](const T& value) { state->last = value; },
                                                         detail::EndWithError(down, detail::SinkPtr(state)),
                                                         [down, state, selector] {
                                                           if (state->IsDisposed()) return;
                                                           if (!state->last) {
                                                             state->Dispose();
                                                             down.OnCompleted();
                                                             return;
                                                           }
                                                           state->Hold(selector(*state->last).Subscribe(down));
                                                         })));
    return Disposable(state);
  });
}

template <class T>
Observable<T> Observable<T>::Concat(Observable<T> other) const {
  return detail::MakeObservable<T>([source = *this, other = std::move(other)](const Observer<T>& down) {
    auto sink = engine::MakeShared<detail::Sink>();
    sink->Hold(source.Subscribe(detail::MakeObserver<T>(detail::ForwardNextWhileRunning(down, sink),
                                                        detail::EndWithError(down, sink), [down, sink, other] {
                                                          if (!sink->IsDisposed()) sink->Hold(other.Subscribe(down));
                                                        })));
    return Disposable(sink);
  });
}

template <class T>
Observable<T> Observable<T>::Throttle(float seconds) const {
  return detail::MakeObservable<T>([source = *this, seconds](const Observer<T>& down) {
    auto state = engine::MakeShared<detail::ThrottleSink<T>>();
    auto fire = [down, state](long) {
      if (state->IsDisposed() || !state->pending) return;
      T due = std::move(*state->pending);
      state->pending.reset();
      down.OnNext(due);
    };
    state->Hold(source.Subscribe(detail::MakeObserver<T>(
        [state, seconds, fire](const T& value) {
          if (state->IsDisposed()) return;
          state->pending = value;
          // Setting the next timer cancels the previous one: only a quiet spell of `seconds` lets a value out.
          state->timer.Set(detail::ScaledTimer(seconds).Subscribe(fire));
        },
        detail::EndWithError(down, detail::SinkPtr(state)),
        [down, state] {
          if (state->IsDisposed()) return;
          std::optional<T> pending = std::move(state->pending);
          state->Dispose();
          if (pending) down.OnNext(*pending);
          down.OnCompleted();
        })));
    return Disposable(state);
  });
}

template <class T>
Observable<std::vector<T>> Observable<T>::Buffer(int count) const {
  count = detail::CheckedCount("Buffer", count, 1);
  using Batch = std::vector<T>;
  return detail::MakeObservable<Batch>([source = *this, count](const Observer<Batch>& down) {
    auto batch = engine::MakeShared<Batch>();
    batch->reserve(static_cast<std::size_t>(count));
    return source.Subscribe(detail::MakeObserver<T>(
        [down, batch, count](const T& value) {
          batch->push_back(value);
          if (batch->size() < static_cast<std::size_t>(count)) return;
          // Taken out before it is passed on: a value sent again from the handler starts the next batch.
          Batch full = std::exchange(*batch, {});
          batch->reserve(static_cast<std::size_t>(count));
          down.OnNext(full);
        },
        detail::ForwardError(down),
        [down, batch] {
          if (!batch->empty()) down.OnNext(std::exchange(*batch, {}));
          down.OnCompleted();
        }));
  });
}

template <class T>
Observable<Unit> Observable<T>::AsUnitObservable() const {
  return Select([](const T&) { return Unit{}; });
}

template <class T>
template <class U>
Observable<T> Observable<T>::TakeUntil(Observable<U> other) const {
  return detail::MakeObservable<T>([source = *this, other = std::move(other)](const Observer<T>& down) {
    auto sink = engine::MakeShared<detail::Sink>();
    sink->Hold(other.Subscribe(detail::MakeObserver<U>(
        [down, sink](const U&) {
          if (sink->IsDisposed()) return;
          sink->Dispose();
          down.OnCompleted();
        },
        detail::EndWithError(down, sink), [] {})));
    // `other` may have fired inside its Subscribe: then the source is never subscribed.
    if (!sink->IsDisposed()) {
      sink->Hold(source.Subscribe(detail::MakeObserver<T>(detail::ForwardNextWhileRunning(down, sink),
                                                          detail::EndWithError(down, sink),
                                                          detail::EndWithCompletion(down, sink))));
    }
    return Disposable(sink);
  });
}

template <class T>
Observable<T> Observable<T>::TakeUntilDisable(const engine::Component* component) const {
  return TakeUntil(detail::DisableSignal(component)).TakeWhile([alive = detail::AliveCheck(component)](const T&) {
    return alive();
  });
}

template <class T>
Observable<T> Observable<T>::TakeUntilDestroy(const engine::Component* component) const {
  return TakeUntil(detail::DestroySignal(component)).TakeWhile([alive = detail::AliveCheck(component)](const T&) {
    return alive();
  });
}

/// The values of all `sources`; completes once all have (at once for none), fails with the first error.
template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
  return detail::MakeObservable<T>([sources = std::move(sources)](const Observer<T>& down) {
    if (sources.empty()) {
      down.OnCompleted();
      return Disposable();
    }
    auto state = engine::MakeShared<detail::CountdownSink>(sources.size());
    for (const auto& source : sources) {
      if (state->IsDisposed()) break;
      state->Hold(
          source.Subscribe(detail::MakeObserver<T>(detail::ForwardNextWhileRunning(down, detail::SinkPtr(state)),
                                                   detail::EndWithError(down, detail::SinkPtr(state)), [down, state] {
                                                     if (state->IsDisposed() || --state->remaining > 0) return;
                                                     state->Dispose();
                                                     down.OnCompleted();
                                                   })));
    }
    return Disposable(state);
  });
}

/// One Unit once every source has completed, then completion; at once for none; fails with the first error.
Observable<Unit> WhenAll(std::vector<Observable<Unit>> sources);

template <class T>
Observable<Unit> WhenAll(const std::vector<Observable<T>>& sources) {
  std::vector<Observable<Unit>> units;
  units.reserve(sources.size());
  for (const auto& source : sources) units.push_back(source.AsUnitObservable());
  return WhenAll(std::move(units));
}

template <class... Ts>
Observable<Unit> WhenAll(const Observable<Ts>&... sources) {
  return WhenAll(std::vector<Observable<Unit>>{sources.AsUnitObservable()...});
}

}  // namespace rx
