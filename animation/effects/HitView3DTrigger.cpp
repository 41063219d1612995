/*
 * Subscribes once, at registration, to the object's trigger entries, and on each one starts the
 * plain scripts before the targeted ones.
 */
#include "animation/effects/HitView3DTrigger.h"

#include "animation/base/BaseActionScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/rx/TriggerEnters.h"

namespace tovan {

void HitView3DTrigger::Register() {
  BaseFrameworkView::Register();
  Disposer().Add(rx::OnTriggerEnterAsObservable(this).Subscribe([this](const engine::Ref<engine::Collider>& other) {
    for (const engine::Ref<BaseActionScript>& script : scripts)
      if (script) script->StartAction();
    for (const engine::Ref<BaseActionScriptTransform>& script : scriptsWithTarget) {
      if (!script) continue;
      // The target is set before the start so that the action can use it. If the collider is gone,
      // the script still starts, without a new target.
      if (other) script->SetTarget(other->transform());
      script->StartAction();
    }
  }));
}

}  // namespace tovan
