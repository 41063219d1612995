// ComponentSignals: the signals of a component's object (deactivated, destroyed) that TakeUntilDisable and
// TakeUntilDestroy wait for; a hidden behaviour on the object raises them.
#pragma once

#include "platform/engine/Ref.h"
#include "platform/rx/Fwd.h"

namespace engine {
class Component;
}

namespace rx::detail {

/// One Unit when the component's object is next deactivated (or destroyed); at once when it is inactive already.
Observable<Unit> DisableSignal(const engine::Component* component);
/// One Unit when the component's object is destroyed; at once when that has happened or been requested already.
Observable<Unit> DestroySignal(const engine::Component* component);
/// True while the component itself still exists (it may be destroyed without its object).
class AliveCheck {
 public:
  explicit AliveCheck(const engine::Component* component);
  bool operator()() const { return _target.Get() != nullptr; }

 private:
  engine::Ref<const engine::Component> _target;
};

}  // namespace rx::detail
