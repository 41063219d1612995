// CompletionWait: the subscription behind the wait.
#include "platform/rx/CompletionWait.h"

#include <utility>

namespace rx {

CompletionWait::CompletionWait(Observable<Unit> source)
    : _source(std::move(source)), _outcome(engine::MakeShared<Outcome>()) {}

CompletionWait::~CompletionWait() { _subscription.Dispose(); }

bool CompletionWait::IsReady() {
  if (!_subscribed) {
    _subscribed = true;
    // The handlers share the outcome rather than point at this wait: it may go before the stream does.
    _subscription = _source.Subscribe([](const Unit&) {},
                                      [outcome = _outcome](std::exception_ptr error) { outcome->error = error; },
                                      [outcome = _outcome] { outcome->completed = true; });
  }
  return _outcome->completed || _outcome->error;
}

void CompletionWait::OnResume() {
  if (_outcome->error) std::rethrow_exception(_outcome->error);
}

}  // namespace rx
