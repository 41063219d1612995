// TriggerIndexOnEvent: the event filter and the value of the source.
#include "binding/events/TriggerIndexOnEvent.h"

#include <tuple>

#include "common/extensions/TimingExtensions.h"
#include "kernel/events/SubjectController.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "widgets/bindable/BaseIndexPropertySource.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

// Subscribes to the game main events while registering, filters each event by the view's active
// state and the chosen entry, and pushes the result of the virtual Value() to the bindings. The
// value is read when the event arrives, not when the view registers, so the bindings get the
// number current at that moment.
void TriggerIndexOnEventBase::Register() {
  BaseFrameworkView::Register();
  std::ignore = DisposeWith(
      SubjectController::OnGameMainEvent().Subscribe([this](GameMainEvent event) { OnEvent(event); }), *this);
}

void TriggerIndexOnEventBase::OnEvent(GameMainEvent event) {
  if (onlyWhenActiveInHierarchy && !gameObject()->activeInHierarchy()) return;
  // An empty list matches no event, and the check on it must come before front().
  if (!onEvents.empty() && event == onEvents.front()) TovanExtensions::OnChanged(bindings, Value());
}

int TriggerIndexOnEvent::Value() {
  if (!source) return source2.GetValue();
  rx::IntReactiveProperty* property = source->GetProperty();
  if (property) return property->Value();
  engine::Debug::LogError("tovan : TriggerIndexOnEvent has no source property; it pushes 0", this);
  return 0;
}

}  // namespace tovan
