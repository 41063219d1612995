// Disposable: a handle that ends something (a subscription, a timer, a routine) when disposed.
// Copies share one state: disposing any copy disposes them all. Dropping a handle ends nothing.
#pragma once

#include <functional>
#include <memory>

#include "platform/rx/Fwd.h"

namespace rx {

namespace detail {

/// What a Disposable ends; Dispose runs OnDispose once, even when called again from inside it.
class DisposableBody {
 public:
  DisposableBody() = default;
  DisposableBody(const DisposableBody&) = delete;
  DisposableBody& operator=(const DisposableBody&) = delete;
  virtual ~DisposableBody() = default;

  void Dispose() {
    if (_disposed) return;
    _disposed = true;
    OnDispose();
  }
  bool IsDisposed() const { return _disposed; }

 protected:
  virtual void OnDispose() = 0;

 private:
  bool _disposed = false;
};

}  // namespace detail

class [[nodiscard]] Disposable {
 public:
  /// A handle with nothing behind it (as Empty()).
  Disposable() = default;
  explicit Disposable(std::shared_ptr<detail::DisposableBody> body) : _body(std::move(body)) {}

  /// Runs `dispose` on the first Dispose of this handle or any copy of it.
  static Disposable Create(std::function<void()> dispose);
  /// Disposes nothing; it reads as disposed already.
  static Disposable Empty() { return {}; }

  /// Ends what this handle holds; later calls do nothing.
  void Dispose() const {
    if (_body) _body->Dispose();
  }
  /// True once disposed, and for a handle with nothing behind it.
  bool IsDisposed() const { return !_body || _body->IsDisposed(); }
  /// Hands this handle to `group`, which disposes it with the group.
  void AddTo(CompositeDisposable& group) const;

  /// Same state: copies of one handle compare equal.
  bool operator==(const Disposable& other) const { return _body == other._body; }

 private:
  std::shared_ptr<detail::DisposableBody> _body;
};

}  // namespace rx
