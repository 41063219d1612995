// Subject: a stream its owner pushes values into, delivered at once, in subscription order, to the subscribers
// present when the value was sent.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/rx/Observable.h"

namespace rx {

namespace detail {

/// The subscriber list behind a Subject and its observables.
/// Delivery walks the list by index up to the length it had on entry: later subscribers wait for the next value,
/// and nothing is copied per value. A disposed subscriber leaves a tombstone: its observer goes at once when no
/// delivery runs (else when the last one ends), and the list is compacted once per delivery or when half of it is
/// dead, so a subscription's removal costs O(1) amortised and the order of the rest never changes.
template <class T>
class Broadcast final : public Source<T>, public std::enable_shared_from_this<Broadcast<T>> {
 public:
  Broadcast() = default;
  ~Broadcast() override;

  Disposable Subscribe(const Observer<T>& observer) override;
  void Next(const T& value);
  void Complete();
  void Fail(std::exception_ptr error);
  /// Drops every subscriber without telling it; later subscribers get nothing (or the earlier end).
  void End();
  bool HasObservers() const;

 private:
  enum class State : std::uint8_t { Running, Completed, Failed, Ended };

  struct Link final : DisposableBody {
    Link(std::weak_ptr<Broadcast> owner, std::shared_ptr<ObserverCore<T>> observer)
        : owner(std::move(owner)), observer(std::move(observer)) {}
    void OnDispose() override {
      if (auto broadcast = owner.lock()) broadcast->Unlink(*this);
    }
    // Weak: a subscription may be disposed after its subject is gone.
    std::weak_ptr<Broadcast> owner;
    std::shared_ptr<ObserverCore<T>> observer;
    bool live = true;
  };

  /// Counts a running delivery; the last one out sweeps, also when a handler threw.
  class DeliveryScope {
   public:
    explicit DeliveryScope(Broadcast& broadcast) : _broadcast(broadcast) { ++_broadcast._depth; }
    DeliveryScope(const DeliveryScope&) = delete;
    DeliveryScope& operator=(const DeliveryScope&) = delete;
    ~DeliveryScope() {
      if (--_broadcast._depth == 0 && _broadcast._dead > 0) _broadcast.Sweep();
    }

   private:
    Broadcast& _broadcast;
  };

  /// Calls `call` on each live subscriber present now; a final call (the end) also retires each one.
  template <class Call>
  void Deliver(const Call& call, bool final);
  /// Marks `link` dead; false when it already was.
  bool Retire(Link& link);
  void Unlink(Link& link);
  void Sweep();

  std::vector<std::shared_ptr<Link>> _links;
  std::exception_ptr _error;
  int _depth = 0;
  /// Links marked dead and still in `_links`.
  std::size_t _dead = 0;
  State _state = State::Running;
};

template <class T>
Broadcast<T>::~Broadcast() {
  // A subscription handle may outlive the list; its observer (and whatever that captured) goes now.
  for (auto& link : _links) link->observer.reset();
}

template <class T>
Disposable Broadcast<T>::Subscribe(const Observer<T>& observer) {
  switch (_state) {
    case State::Running:
      break;
    case State::Completed:
      observer.OnCompleted();
      return {};
    case State::Failed:
      observer.OnError(_error);
      return {};
    case State::Ended:
      return {};
  }
  auto link = engine::MakeShared<Link>(this->weak_from_this(), observer.core());
  _links.push_back(link);
  return Disposable(std::move(link));
}

template <class T>
template <class Call>
void Broadcast<T>::Deliver(const Call& call, bool final) {
  DeliveryScope scope(*this);
  const std::size_t count = _links.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The Link lives on the heap: the reference holds while a handler grows the vector.
    Link& link = *_links[i];
    if (!link.live) continue;
    if (final) Retire(link);
    call(*link.observer);
  }
}

template <class T>
void Broadcast<T>::Next(const T& value) {
  if (_state != State::Running) return;
  Deliver([&value](ObserverCore<T>& observer) { observer.OnNext(value); }, false);
}

template <class T>
void Broadcast<T>::Complete() {
  if (_state != State::Running) return;
  _state = State::Completed;
  Deliver([](ObserverCore<T>& observer) { observer.OnCompleted(); }, true);
}

template <class T>
void Broadcast<T>::Fail(std::exception_ptr error) {
  if (_state != State::Running) return;
  _state = State::Failed;
  _error = std::move(error);
  Deliver([this](ObserverCore<T>& observer) { observer.OnError(_error); }, true);
}

template <class T>
void Broadcast<T>::End() {
  if (_state == State::Running) _state = State::Ended;
  for (auto& link : _links) Retire(*link);
  if (_depth == 0 && _dead > 0) Sweep();
}

template <class T>
bool Broadcast<T>::HasObservers() const {
  return _links.size() > _dead;
}

template <class T>
bool Broadcast<T>::Retire(Link& link) {
  if (!link.live) return false;
  link.live = false;
  ++_dead;
  return true;
}

template <class T>
void Broadcast<T>::Unlink(Link& link) {
  if (!Retire(link) || _depth > 0) return;
  // Released after the list is in order again: its captures' destructors may dispose more subscribers of this list.
  std::shared_ptr<ObserverCore<T>> released = std::move(link.observer);
  if (2 * _dead > _links.size()) Sweep();
}

template <class T>
void Broadcast<T>::Sweep() {
  // Releasing an observer runs its captures' destructors, which may dispose more subscribers of this list:
  // the depth keeps the list in place meanwhile, and the loop goes round again for those.
  ++_depth;
  for (std::size_t released = 0; released != _dead;) {
    released = _dead;
    for (std::size_t i = 0; i < _links.size(); ++i) {
      if (!_links[i]->live) _links[i]->observer.reset();
    }
  }
  --_depth;
  std::erase_if(_links, [](const auto& link) { return !link->live; });
  _dead = 0;
}

}  // namespace detail

template <class T>
class Subject {
 public:
  Subject() = default;
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;
  /// The subscribers come along: subscriptions and observables taken from `other` now belong to this one.
  Subject(Subject&& other) noexcept = default;
  Subject& operator=(Subject&&) = delete;
  /// The subscribers hear nothing more (no completion); disposing their subscriptions stays safe.
  ~Subject() {
    if (_core) _core->End();
  }

  /// Sends `value` at once to the subscribers present now, in subscription order; allocates nothing.
  void OnNext(const T& value) {
    if (!_core) return;
    // Held for the delivery: a handler may destroy this subject's owner.
    std::shared_ptr<detail::Broadcast<T>> alive = _core;
    alive->Next(value);
  }
  /// Fails the stream; later subscribers get the error at once.
  void OnError(std::exception_ptr error) {
    std::shared_ptr<detail::Broadcast<T>> alive = Core();
    alive->Fail(std::move(error));
  }
  /// Completes the stream; later subscribers get the completion at once.
  void OnCompleted() {
    std::shared_ptr<detail::Broadcast<T>> alive = Core();
    alive->Complete();
  }
  /// Drops every subscriber without telling it; later values and subscribers go nowhere.
  void Dispose() {
    std::shared_ptr<detail::Broadcast<T>> alive = Core();
    alive->End();
  }

  /// Adds a subscriber for the values sent from now on; after the end it gets the completion or error at once.
  Disposable Subscribe(const Observer<T>& observer) const { return Core()->Subscribe(observer); }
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
  bool HasObservers() const { return _core && _core->HasObservers(); }
  /// The stream for others to subscribe to, without the power to send.
  Observable<T> AsObservable() const { return Observable<T>(Core()); }

 private:
  // Made on first need: a subject nobody listens to costs no allocation.
  const std::shared_ptr<detail::Broadcast<T>>& Core() const {
    if (!_core) _core = engine::MakeShared<detail::Broadcast<T>>();
    return _core;
  }

  mutable std::shared_ptr<detail::Broadcast<T>> _core;
};

}  // namespace rx
