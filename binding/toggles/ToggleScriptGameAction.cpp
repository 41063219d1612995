// The action toggles.
#include "binding/toggles/ToggleScriptGameAction.h"

#include "animation/base/BaseActionScript.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/GameObject.h"

namespace tovan {

// Turns a switch into outgoing calls: a product wrapped as a ProductAction on a shared subject,
// StartAction on listed scripts, or OnChanged with a stored int on listed bindings. No value is
// remembered here, so a repeated one fires again.
void ToggleScriptGameAction::Trigger(bool val) {
  if (!val && !offAction) return;
  SubjectController::ProductGameActionEvent().OnNext(ProductAction::FromProduct(val ? gameActionOn : gameActionOff));
}

void ToggleScriptTriggerActionScript::Trigger(bool val) {
  if (!val) return;
  for (const auto& script : scripts) {
    // The list holds plain components, so the cast picks out the action scripts; an empty entry
    // fails it too and is skipped.
    if (auto* action = dynamic_cast<BaseActionScript*>(script.Get())) action->StartAction();
  }
}

void ToggleScriptTriggerActionScript::LoadComponent() {
  // Clearing first keeps a second set-up from listing a script twice.
  scripts.clear();
  for (BaseActionScript* action : gameObject()->GetComponents<BaseActionScript>()) scripts.emplace_back(action);
}

void ToggleScriptTriggerIndexScript::Trigger(bool val) {
  if (!val && triggerTrueOnly) return;
  for (const IndexScriptTrigger& trigger : val ? onTriggers : offTriggers) {
    if (trigger.script) trigger.script->OnChanged(trigger.value);
  }
}

}  // namespace tovan
