// Recorder: subscribes to a stream and keeps what it delivered, for assertions on values, completion and errors.
#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rx/Observable.h"

namespace testkit {

template <class T>
class Recorder {
 public:
  explicit Recorder(const rx::Observable<T>& source) : _log(std::make_shared<Log>()) {
    // A stream may deliver during Subscribe itself, so the log has to exist before this call. The
    // handlers share ownership of it and do not capture this, so what they write to lives as long
    // as they do.
    _subscription = source.Subscribe([log = _log](const T& value) { log->values.push_back(value); },
                                     [log = _log](std::exception_ptr error) { log->error = error; },
                                     [log = _log] { log->completed = true; });
  }
  // One recorder stands for one subscription, which its destructor ends; copying is ruled out to
  // keep that pairing.
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  ~Recorder() { _subscription.Dispose(); }

  const std::vector<T>& Values() const { return _log->values; }
  bool Completed() const { return _log->completed; }
  bool Failed() const { return _log->error != nullptr; }
  /// The error's what(), or "" without one.
  std::string Error() const {
    // Rethrowing a null exception_ptr is undefined, so the empty case returns first. Rethrowing is
    // how the message is reached; something not derived from std::exception reads as "unknown".
    if (!_log->error) return {};
    try {
      std::rethrow_exception(_log->error);
    } catch (const std::exception& error) {
      return error.what();
    } catch (...) {
      return "unknown";
    }
  }
  const rx::Disposable& Subscription() const { return _subscription; }

 private:
  struct Log {
    std::vector<T> values;
    bool completed = false;
    std::exception_ptr error;
  };

  std::shared_ptr<Log> _log;
  rx::Disposable _subscription;
};

}  // namespace testkit
