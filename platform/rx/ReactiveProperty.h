// ReactiveProperty: a value whose subscribers hear the current value at once, then each change.
// Copies carry the value only; a move carries the subscribers along (see the constructors).
#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/rx/Fwd.h"
#include "platform/rx/Subject.h"

namespace rx {

namespace detail {

/// What observables of a property subscribe through; it follows the property when moved and reads null once the
/// property is gone.
template <class T>
class PropertySource final : public Source<T> {
 public:
  explicit PropertySource(const ReactiveProperty<T>* property) : owner(property) {}
  Disposable Subscribe(const Observer<T>& observer) override;
  const ReactiveProperty<T>* owner;
};

/// Integer kinds, which count or flag (bool itself excluded).
template <class T>
concept Counter = std::integral<T> && !std::same_as<T, bool>;

}  // namespace detail

template <class T>
class ReactiveProperty {
 public:
  ReactiveProperty() = default;
  /// Starts at `initialValue`; the default constructor starts at T{}.
  explicit ReactiveProperty(T initialValue) : _value(std::move(initialValue)) {}
  /// The value without the subscribers: cloning a record never duplicates its listeners.
  ReactiveProperty(const ReactiveProperty& other) : _value(other._value) {}
  /// The value and the subscribers: a record moved into a container keeps its listeners, and the subscriptions
  /// and observables taken from `other` now follow this one. `other` is left without subscribers.
  ReactiveProperty(ReactiveProperty&& other) noexcept(std::is_nothrow_move_constructible_v<T>)
      : _value(std::move(other._value)),
        _changes(std::move(other._changes)),
        _source(std::move(other._source)),
        _disposed(std::exchange(other._disposed, false)) {
    if (_source) _source->owner = this;
  }
  /// Assigning sets the value as SetValue does (telling this side's subscribers); each side keeps its own.
  ReactiveProperty& operator=(const ReactiveProperty& other) {
    if (this != &other) SetValue(other._value);
    return *this;
  }
  ReactiveProperty& operator=(ReactiveProperty&& other) {
    if (this != &other) SetValue(std::move(other._value));
    return *this;
  }
  /// The subscribers hear nothing more; their subscriptions and this property's observables stay safe to use.
  ~ReactiveProperty() {
    if (_source) _source->owner = nullptr;
  }

  const T& Value() const { return _value; }
  /// Stores `value` and tells the subscribers, only when it differs from the current value.
  void SetValue(T value) {
    if (_value == value) return;
    SetValueAndForceNotify(std::move(value));
  }
  /// Stores `value` and tells the subscribers even when it is unchanged.
  void SetValueAndForceNotify(T value) {
    _value = std::move(value);
    // By reference: a handler that sets a newer value re-entrantly makes later subscribers see that one, so
    // every subscriber ends on the current value.
    _changes.OnNext(_value);
  }

  /// Tells `observer` the current value at once, then each change; after Dispose, only the completion.
  Disposable Subscribe(const Observer<T>& observer) const {
    if (_disposed) {
      observer.OnCompleted();
      return {};
    }
    // Subscribed before the current value goes out, so a change made by that very handler reaches it too.
    Disposable subscription = _changes.Subscribe(observer);
    try {
      observer.OnNext(_value);
    } catch (...) {
      subscription.Dispose();
      throw;
    }
    return subscription;
  }
  /// Subscribes handlers; an empty onError logs the error.
  Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError = {},
                       std::function<void()> onCompleted = {}) const {
    return Subscribe(Observer<T>::Create(std::move(onNext), std::move(onError), std::move(onCompleted)));
  }
  /// Subscribes a value handler as it is, so that a handler with captures takes nothing from the heap.
  template <class OnNext>
  requires detail::ValueHandler<T, OnNext> Disposable Subscribe(OnNext onNext)
  const { return Subscribe(detail::MakeValueObserver<T>(std::move(onNext))); }
  /// True while a subscription is live.
  bool HasObservers() const { return _changes.HasObservers(); }
  /// The property as a stream (current value first); it delivers nothing once the property is gone.
  Observable<T> AsObservable() const {
    if (!_source) _source = engine::MakeShared<detail::PropertySource<T>>(this);
    return Observable<T>(_source);
  }
  /// As AsObservable, so a property can be passed where a stream is expected.
  operator Observable<T>() const { return AsObservable(); }
  /// Completes every subscriber; later subscribers get only the completion, later values reach nobody.
  void Dispose() {
    if (_disposed) return;
    _disposed = true;
    _changes.OnCompleted();
  }

  /// True when the value is above 0.
  bool BoolValue() const requires detail::Counter<T> { return _value > 0; }
  /// Stores 1 for true, 0 for false.
  void SetBoolValue(bool value) requires detail::Counter<T> { SetValue(value ? T{1} : T{0}); }
  /// Raises the value to `value` when it is below; never lowers it.
  void SetMax(T value) requires detail::Counter<T> {
    if (_value < value) SetValue(value);
  }

 private:
  T _value{};
  Subject<T> _changes;
  mutable std::shared_ptr<detail::PropertySource<T>> _source;
  bool _disposed = false;
};

template <class T>
Disposable detail::PropertySource<T>::Subscribe(const Observer<T>& observer) {
  return owner ? owner->Subscribe(observer) : Disposable();
}

}  // namespace rx
