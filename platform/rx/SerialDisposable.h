// SerialDisposable: holds one disposable at a time; setting the next one disposes the previous.
#pragma once

#include "platform/rx/Disposable.h"

namespace rx {

class SerialDisposable {
 public:
  SerialDisposable() = default;
  SerialDisposable(const SerialDisposable&) = delete;
  SerialDisposable& operator=(const SerialDisposable&) = delete;
  /// Disposes the current one.
  ~SerialDisposable();

  /// Replaces the current disposable and disposes the old one; after Dispose, `next` is disposed at once.
  void Set(Disposable next);
  /// The current disposable (an empty handle when none).
  const Disposable& Get() const { return _current; }
  /// Disposes the current one and every later one.
  void Dispose();
  bool IsDisposed() const { return _disposed; }

 private:
  Disposable _current;
  bool _disposed = false;
};

}  // namespace rx
