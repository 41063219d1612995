// EventAggregator: a type-keyed event broker: anything published goes into one stream of plain objects, and each
// listener asks for the objects of one type.
#pragma once

#include <any>
#include <exception>
#include <typeinfo>
#include <utility>

#include "platform/rx/Observable.h"
#include "platform/rx/Operators.h"
#include "platform/rx/Subject.h"

namespace tovan {

class EventAggregator {
 public:
  EventAggregator() = default;
  EventAggregator(const EventAggregator&) = delete;
  EventAggregator& operator=(const EventAggregator&) = delete;
  virtual ~EventAggregator() { Dispose(); }

  /// The published objects of exactly type T.
  template <class T>
  rx::Observable<T> GetEvent() const {
    return _eventsSubject.AsObservable()
        .Where([](const std::any& value) { return value.type() == typeid(T); })
        .Select([](const std::any& value) { return std::any_cast<const T&>(value); });
  }
  /// Sends `evt` into the stream.
  template <class T>
  void Publish(T evt) {
    OnNext(std::any(std::move(evt)));
  }

  virtual void OnNext(const std::any& value) { _eventsSubject.OnNext(value); }
  virtual void OnError(std::exception_ptr error) { _eventsSubject.OnError(std::move(error)); }
  virtual void OnCompleted() { _eventsSubject.OnCompleted(); }
  virtual rx::Disposable Subscribe(const rx::Observer<std::any>& observer) {
    return _eventsSubject.Subscribe(observer);
  }
  /// Disposes the stream once: its listeners are dropped and later values go nowhere.
  virtual void Dispose(bool /*disposing*/) {
    if (_isDisposed) return;
    _eventsSubject.Dispose();
    _isDisposed = true;
  }
  void Dispose() { Dispose(true); }
  bool IsDisposed() const { return _isDisposed; }

 private:
  bool _isDisposed = false;
  rx::Subject<std::any> _eventsSubject;
};

}  // namespace tovan
