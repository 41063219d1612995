// CompletionWait: lets a routine wait for an observable to complete: `co_await rx::WaitForCompletion(stream);`.
#pragma once

#include <exception>
#include <memory>

#include "platform/engine/Routine.h"
#include "platform/rx/Observable.h"

namespace rx {

/// A routine wait that is over once the observable has completed; values are ignored. It subscribes when the
/// routine first awaits it and disposes the subscription when it goes (the routine ended or was destroyed).
/// An error is rethrown at the co_await, so the routine may catch it; uncaught, it ends the routine (logged by the
/// runner; inside FromCoroutine it reaches onError).
class CompletionWait final : public engine::CustomWait {
 public:
  explicit CompletionWait(Observable<Unit> source);
  CompletionWait(const CompletionWait&) = delete;
  CompletionWait& operator=(const CompletionWait&) = delete;
  ~CompletionWait() override;

  /// True once the stream has completed or failed.
  bool IsReady() override;
  /// Rethrows the stream's error, if it failed.
  void OnResume() override;

 private:
  struct Outcome {
    bool completed = false;
    std::exception_ptr error;
  };

  Observable<Unit> _source;
  std::shared_ptr<Outcome> _outcome;
  Disposable _subscription;
  bool _subscribed = false;
};

/// The wait for `source` to complete, to `co_await` in a routine.
template <class T>
CompletionWait WaitForCompletion(const Observable<T>& source) {
  return CompletionWait(source.AsUnitObservable());
}

}  // namespace rx
