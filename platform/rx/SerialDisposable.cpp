// SerialDisposable: replacement and disposal, safe when the old one sets or disposes this again.
#include "platform/rx/SerialDisposable.h"

#include <utility>

namespace rx {

SerialDisposable::~SerialDisposable() { Dispose(); }

void SerialDisposable::Set(Disposable next) {
  if (_disposed) {
    next.Dispose();
    return;
  }
  // Swapped in before the old one goes, so its disposal sees the new state.
  Disposable previous = std::exchange(_current, std::move(next));
  previous.Dispose();
}

void SerialDisposable::Dispose() {
  if (_disposed) return;
  _disposed = true;
  Disposable previous = std::exchange(_current, {});
  previous.Dispose();
}

}  // namespace rx
