/*
 * Runs the action scripts for a limited number of trigger entries after each enabling, and holds a
 * value that a rent can preset. OnEnable refills the count and starts a timer, which calls Listen
 * to put the trigger subscription in its place. Both stages share one disposable, so OnDisable
 * ends whichever is under way.
 */
#include "animation/effects/HitView3D.h"

#include "animation/base/BaseActionScript.h"
#include "common/extensions/TimingExtensions.h"
#include "platform/engine/physics/Collider.h"
#include "platform/rx/TriggerEnters.h"

namespace tovan {

rx::Observable<engine::Ref<engine::Collider>> HitView3D::StartListenTriggerEnter() const {
  return rx::OnTriggerEnterAsObservable(this).TakeUntilDisable(this);
}

void HitView3D::SetIndex(int characterKey) { TovanExtensions::OnChanged(indexBindings, characterKey); }

void HitView3D::Register() {
  PoolItemPoint::Register();
  Disposer().Add(value.Init());
}

void HitView3D::OnRent() {
  PoolItemPoint::OnRent();
  // Without the flag, the value carries over from the previous rental.
  if (valueOnRent.value2) value.SetValue(valueOnRent.value);
}

void HitView3D::OnEnable() {
  PoolItemPoint::OnEnable();
  _takes = takes;
  if (takes <= 0 || onCollide.empty()) return;
  _disposable.Dispose();
  // The timer holds only a handle: once the view is gone (or disabled, which disposes it) it does nothing.
  engine::Ref<HitView3D> self(this);
  _disposable = TovanExtensions::Timer(kArmDelay, [self] {
    if (self) self->Listen();
  });
}

void HitView3D::Listen() {
  _disposable = StartListenTriggerEnter()
                    .TakeWhile([this](const engine::Ref<engine::Collider>&) { return _takes > 0; })
                    .Subscribe([this](const engine::Ref<engine::Collider>&) {
                      for (const engine::Ref<BaseActionScript>& script : onCollide)
                        if (script) script->StartAction();
                      --_takes;
                    });
}

void HitView3D::OnDisable() {
  _disposable.Dispose();
  PoolItemPoint::OnDisable();
}

}  // namespace tovan
