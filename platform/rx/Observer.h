// Observer: the receiving end of a stream: values, then at most one error or completion.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/BlockStore.h"
#include "platform/rx/Fwd.h"

namespace rx {

namespace detail {

template <class T>
class ObserverCore {
 public:
  virtual ~ObserverCore() = default;
  virtual void OnNext(const T& value) = 0;
  virtual void OnError(std::exception_ptr error) = 0;
  virtual void OnCompleted() = 0;
};

/// Calls its three handlers; after an error or the completion it ignores everything.
template <class T, class OnNextFn, class OnErrorFn, class OnCompletedFn>
class FunctionObserver final : public ObserverCore<T> {
 public:
  FunctionObserver(OnNextFn onNext, OnErrorFn onError, OnCompletedFn onCompleted)
      : _onNext(std::move(onNext)), _onError(std::move(onError)), _onCompleted(std::move(onCompleted)) {}

  void OnNext(const T& value) override {
    if (!_stopped) _onNext(value);
  }
  void OnError(std::exception_ptr error) override {
    if (_stopped) return;
    _stopped = true;
    _onError(std::move(error));
  }
  void OnCompleted() override {
    if (_stopped) return;
    _stopped = true;
    _onCompleted();
  }

 private:
  OnNextFn _onNext;
  OnErrorFn _onError;
  OnCompletedFn _onCompleted;
  bool _stopped = false;
};

/// Logs an error that reached a subscriber without an error handler, so it is never lost silently.
void LogUnhandledError(std::exception_ptr error);

}  // namespace detail

template <class T>
class Observer {
 public:
  /// Wraps an implementation; copies share it, and with it whether the stream has ended for them.
  explicit Observer(std::shared_ptr<detail::ObserverCore<T>> core) : _core(std::move(core)) {}

  /// An observer calling the given handlers; an empty onError logs the error, an empty onCompleted does nothing.
  static Observer Create(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError = {},
                         std::function<void()> onCompleted = {});

  /// Passes a value on; an exception from the handler propagates to the caller.
  void OnNext(const T& value) const { _core->OnNext(value); }
  /// Ends the stream with `error`; nothing reaches this observer afterwards.
  void OnError(std::exception_ptr error) const { _core->OnError(std::move(error)); }
  /// Ends the stream; nothing reaches this observer afterwards.
  void OnCompleted() const { _core->OnCompleted(); }

  /// The shared implementation; copies of one observer share it.
  const std::shared_ptr<detail::ObserverCore<T>>& core() const { return _core; }

 private:
  std::shared_ptr<detail::ObserverCore<T>> _core;
};

namespace detail {

template <class T, class OnNextFn, class OnErrorFn, class OnCompletedFn>
Observer<T> MakeObserver(OnNextFn onNext, OnErrorFn onError, OnCompletedFn onCompleted) {
  using Core = FunctionObserver<T, OnNextFn, OnErrorFn, OnCompletedFn>;
  return Observer<T>(engine::MakeShared<Core>(std::move(onNext), std::move(onError), std::move(onCompleted)));
}

/// A handler of values alone, held as it is (not behind a std::function), with the default error and end.
template <class T, class OnNextFn>
concept ValueHandler =
    std::is_invocable_v<OnNextFn&, const T&> && !std::is_same_v<std::decay_t<OnNextFn>, std::function<void(const T&)>>;

template <class T, class OnNextFn>
Observer<T> MakeValueObserver(OnNextFn onNext) {
  return MakeObserver<T>(std::move(onNext), &LogUnhandledError, [] {});
}

}  // namespace detail

template <class T>
Observer<T> Observer<T>::Create(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError,
                                std::function<void()> onCompleted) {
  if (!onNext) onNext = [](const T&) {};
  if (!onError) onError = &detail::LogUnhandledError;
  if (!onCompleted) onCompleted = [] {};
  return detail::MakeObserver<T>(std::move(onNext), std::move(onError), std::move(onCompleted));
}

}  // namespace rx
