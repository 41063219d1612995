// ComponentSignals: a hidden behaviour per object turns OnDisable and OnDestroy into subjects.
#include "platform/rx/ComponentSignals.h"

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/rx/Subject.h"

namespace rx {
namespace {

/// Added to an object the first time a stream waits on it, and found again by GetComponent after that.
class LifetimeTrigger final : public engine::Behaviour {
 public:
  /// Objects destroyed without ever being active get no OnDestroy; their trigger ends its streams here.
  ~LifetimeTrigger() override { Finish(); }

  const Subject<Unit>& disabled() const { return _disabled; }
  const Subject<Unit>& destroyed() const { return _destroyed; }

 protected:
  void OnDisable() override { _disabled.OnNext({}); }
  void OnDestroy() override { Finish(); }

 private:
  /// Destruction also ends what waits for deactivation.
  void Finish() {
    if (_finished) return;
    _finished = true;
    _disabled.OnNext({});
    _destroyed.OnNext({});
    _disabled.OnCompleted();
    _destroyed.OnCompleted();
  }

  Subject<Unit> _disabled;
  Subject<Unit> _destroyed;
  bool _finished = false;
};

LifetimeTrigger& TriggerOf(engine::GameObject& object) {
  if (auto* found = object.GetComponent<LifetimeTrigger>()) return *found;
  return *object.AddComponent<LifetimeTrigger>();
}

bool Destroyed(const engine::Component& component) {
  return component.IsDestroyRequested() || component.gameObject()->IsDestroyRequested();
}

bool Inactive(const engine::Component& component) {
  return Destroyed(component) || !component.gameObject()->activeInHierarchy();
}

using EndedAlready = bool (*)(const engine::Component&);
using TriggerSignal = const Subject<Unit>& (LifetimeTrigger::*)() const;

/// One Unit at once when `endedAlready` holds (or the component is gone), otherwise the trigger's `signal`.
Observable<Unit> Signal(const engine::Component* component, const char* operatorName, EndedAlready endedAlready,
                        TriggerSignal signal) {
  if (!component) detail::LogMisuse(std::string("RX: ") + operatorName + " needs a component; the stream ends at once");
  engine::Ref<const engine::Component> target(component);
  return detail::MakeObservable<Unit>([target, endedAlready, signal](const Observer<Unit>& observer) {
    const engine::Component* alive = target.Get();
    if (!alive || endedAlready(*alive)) {
      observer.OnNext({});
      observer.OnCompleted();
      return Disposable();
    }
    return (TriggerOf(*alive->gameObject()).*signal)().Subscribe(observer);
  });
}

}  // namespace

namespace detail {

AliveCheck::AliveCheck(const engine::Component* component) : _target(component) {}

Observable<Unit> DisableSignal(const engine::Component* component) {
  return Signal(component, "TakeUntilDisable", &Inactive, &LifetimeTrigger::disabled);
}

Observable<Unit> DestroySignal(const engine::Component* component) {
  return Signal(component, "TakeUntilDestroy", &Destroyed, &LifetimeTrigger::destroyed);
}

}  // namespace detail
}  // namespace rx
