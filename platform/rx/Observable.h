// Observable: a stream that observers subscribe to; cheap to copy, every copy shares one source.
// The operators are members; their bodies are in Operators.h, which this header includes at its end.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/rx/ComponentSignals.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Fwd.h"
#include "platform/rx/Observer.h"
#include "platform/rx/Unit.h"

namespace rx {

namespace detail {

template <class T>
class Source {
 public:
  virtual ~Source() = default;
  virtual Disposable Subscribe(const Observer<T>& observer) = 0;
};

template <class T, class SubscribeFn>
class FunctionSource final : public Source<T> {
 public:
  explicit FunctionSource(SubscribeFn subscribe) : _subscribe(std::move(subscribe)) {}
  Disposable Subscribe(const Observer<T>& observer) override { return _subscribe(observer); }

 private:
  SubscribeFn _subscribe;
};

template <class T, class F>
using SelectResult = std::decay_t<std::invoke_result_t<const F&, const T&>>;

/// Logs a caller's mistake that the reactive layer then corrects (a negative count, an empty observable).
void LogMisuse(const std::string& message);

}  // namespace detail

template <class T>
class Observable {
 public:
  using ValueType = T;

  /// No source: subscribing logs an error and delivers nothing.
  Observable() = default;
  /// An observable over `source`, which every copy shares.
  explicit Observable(std::shared_ptr<detail::Source<T>> source) : _source(std::move(source)) {}

  /// Each subscription runs `subscribe`, which returns what ends that subscription.
  static Observable Create(std::function<Disposable(const Observer<T>&)> subscribe);

  /// Starts one subscription; disposing the result ends it.
  Disposable Subscribe(const Observer<T>& observer) const;
  /// Subscribes handlers; an empty onError logs the error, an empty onCompleted ignores the end.
  Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError = {},
                       std::function<void()> onCompleted = {}) const;
  /// Subscribes a value handler as it is, so that a handler with captures takes nothing from the heap.
  template <class OnNext>
  requires detail::ValueHandler<T, OnNext> Disposable Subscribe(OnNext onNext)
  const { return Subscribe(detail::MakeValueObserver<T>(std::move(onNext))); }

  // Operators. An exception from a predicate or selector propagates like one from a handler.

  /// The values for which `predicate` holds.
  template <class Predicate>
  Observable<T> Where(Predicate predicate) const;
  /// Each value mapped through `selector`.
  template <class Selector>
  Observable<detail::SelectResult<T, Selector>> Select(Selector selector) const;
  /// The first value, then completion; completing without a value is an error (std::out_of_range).
  Observable<T> First() const;
  /// The first value for which `predicate` holds, then completion; none is an error (std::out_of_range).
  template <class Predicate>
  Observable<T> First(Predicate predicate) const;
  /// The first `count` values, then completion (at once for 0).
  Observable<T> Take(int count) const;
  /// Every value after the first `count`.
  Observable<T> Skip(int count) const;
  /// Values while `predicate` holds; completes at the first value for which it fails (not passed on).
  template <class Predicate>
  Observable<T> TakeWhile(Predicate predicate) const;
  /// Values that differ from the one before them.
  Observable<T> DistinctUntilChanged() const;
  /// Runs `action` when the stream completes, before passing the completion on.
  Observable<T> DoOnCompleted(std::function<void()> action) const;
  /// Ignores this stream's values; after it completes, continues with `selector(lastValue)`; completes when it
  /// had no value.
  template <class Selector>
  detail::SelectResult<T, Selector> ContinueWith(Selector selector) const;
  /// This stream's values, then `other`'s once this one has completed.
  Observable<T> Concat(Observable<T> other) const;
  /// The last value after `seconds` of scaled time without a newer one; on completion the pending value at once.
  Observable<T> Throttle(float seconds) const;
  /// Vectors of `count` values; on completion the rest, if any.
  Observable<std::vector<T>> Buffer(int count) const;
  /// One Unit per value.
  Observable<Unit> AsUnitObservable() const;
  /// Values until `other` emits its first value, then completion; `other` completing alone changes nothing.
  template <class U>
  Observable<T> TakeUntil(Observable<U> other) const;
  /// Completes when `component`'s object is deactivated or destroyed (at once when it is inactive already),
  /// or at the next value once the component itself is gone.
  Observable<T> TakeUntilDisable(const engine::Component* component) const;
  /// Completes when `component`'s object is destroyed (at once when it is already), or at the next value once the
  /// component itself is gone.
  Observable<T> TakeUntilDestroy(const engine::Component* component) const;

 private:
  std::shared_ptr<detail::Source<T>> _source;
};

namespace detail {

template <class T, class SubscribeFn>
Observable<T> MakeObservable(SubscribeFn subscribe) {
  return Observable<T>(engine::MakeShared<FunctionSource<T, SubscribeFn>>(std::move(subscribe)));
}

}  // namespace detail

template <class T>
Observable<T> Observable<T>::Create(std::function<Disposable(const Observer<T>&)> subscribe) {
  return detail::MakeObservable<T>(std::move(subscribe));
}

template <class T>
Disposable Observable<T>::Subscribe(const Observer<T>& observer) const {
  if (!_source) {
    detail::LogMisuse("RX: Subscribe on an empty Observable delivers nothing; assign an observable first");
    return {};
  }
  return _source->Subscribe(observer);
}

template <class T>
Disposable Observable<T>::Subscribe(std::function<void(const T&)> onNext,
                                    std::function<void(std::exception_ptr)> onError,
                                    std::function<void()> onCompleted) const {
  return Subscribe(Observer<T>::Create(std::move(onNext), std::move(onError), std::move(onCompleted)));
}

/// Emits `value` and completes, inside Subscribe.
template <class T>
Observable<T> Return(T value) {
  return detail::MakeObservable<T>([value = std::move(value)](const Observer<T>& observer) {
    observer.OnNext(value);
    observer.OnCompleted();
    return Disposable();
  });
}

/// Completes inside Subscribe.
template <class T>
Observable<T> Empty() {
  return detail::MakeObservable<T>([](const Observer<T>& observer) {
    observer.OnCompleted();
    return Disposable();
  });
}

/// Never emits, never ends.
template <class T>
Observable<T> Never() {
  return detail::MakeObservable<T>([](const Observer<T>&) { return Disposable(); });
}

/// Fails with `error` inside Subscribe.
template <class T>
Observable<T> Throw(std::exception_ptr error) {
  return detail::MakeObservable<T>([error = std::move(error)](const Observer<T>& observer) {
    observer.OnError(error);
    return Disposable();
  });
}

}  // namespace rx

#include "platform/rx/Operators.h"
