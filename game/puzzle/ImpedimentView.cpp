/*
 * Prepares an obstacle each time it is rented from the pool. OnRent turns its colliders on, then
 * SetData places it through the base class, starts its route if the descriptor names one, and
 * starts its behaviours.
 */
#include "game/puzzle/ImpedimentView.h"

#include "platform/core/Log.h"

namespace Mobrix {

void ImpedimentView::Register() {
  ObjectView::Register();
  if (moveScriptBase) moveScriptBase->Parent = engine::Ref<ImpedimentView>(this);
}

void ImpedimentView::OnRent() {
  ObjectView::OnRent();
  TurnCollider(true);
}

void ImpedimentView::SetData(const ObjectDescriptor& desc) {
  ObjectView::SetData(desc);
  // Routes are numbered from 1 here, with 0 meaning none, so path 3 asks the host for route 2.
  if (desc.path > 0) {
    if (moveScriptBase) {
      moveScriptBase->StartPath(Host()->GetPath(desc.path - 1));
    } else {
      engine::Debug::LogError(GetName() + " walks a route but has no move script", this);
    }
  }
  for (const engine::Ref<BehaviourScriptBase>& behaviour : behaviours)
    if (behaviour) behaviour->StartAction();
}

void ImpedimentView::TurnCollider(bool isOn) {
  for (const engine::Ref<engine::Collider>& collider : colliders)
    if (collider) collider->SetEnabled(isOn);
}

void ImpedimentView::Stop() {
  if (moveScriptBase) moveScriptBase->Stop();
}

std::string ImpedimentView::GetName() const { return ObjectView::GetName() + "_" + std::to_string(key.key); }

}  // namespace Mobrix
