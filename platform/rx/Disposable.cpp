// Disposable: the action-backed kind and the hand-over to a group.
#include "platform/rx/Disposable.h"

#include "platform/engine/BlockStore.h"
#include "platform/rx/CompositeDisposable.h"

namespace rx {
namespace {

class ActionBody final : public detail::DisposableBody {
 public:
  explicit ActionBody(std::function<void()> action) : _action(std::move(action)) {}

 protected:
  void OnDispose() override {
    // Moved out first: the action's captures go as soon as it has run, even if it disposes this again.
    auto action = std::move(_action);
    _action = nullptr;
    if (action) action();
  }

 private:
  std::function<void()> _action;
};

}  // namespace

Disposable Disposable::Create(std::function<void()> dispose) {
  return Disposable(engine::MakeShared<ActionBody>(std::move(dispose)));
}

void Disposable::AddTo(CompositeDisposable& group) const { group.Add(*this); }

}  // namespace rx
