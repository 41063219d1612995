// HitView3D: a pooled child collider that stands in for its parent view in ray casts and runs action scripts for
// a limited number of trigger entries after it is enabled.
#pragma once

#include <vector>

#include "animation/bindable/BindingReactiveProperty.h"
#include "kernel/pools/PoolItemPoint.h"
#include "model/ValueRecords.h"
#include "platform/engine/Ref.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"

namespace engine {
class Collider;
}

namespace tovan {

class BaseActionScript;
class IndexBindingScript;

class HitView3D : public PoolItemPoint {
 public:
  TOVAN_TYPE(HitView3D, PoolItemPoint)

  /// The view this collider stands for.
  engine::Ref<BaseFrameworkView> parentView;
  engine::Ref<engine::Collider> hitCollider;
  IntBindingReactiveProperty value;
  /// With its flag set, every rent sets `value` to its value.
  IntBool valueOnRent;
  std::vector<engine::Ref<BaseActionScript>> onCollide;
  /// How many entries after each enabling run `onCollide`.
  int takes = 0;
  std::vector<engine::Ref<IndexBindingScript>> indexBindings;

  /// Seconds of game time after enabling before entries count.
  static constexpr float kArmDelay = 0.5f;

  engine::Collider* HitCollider() const { return hitCollider.Get(); }
  BaseFrameworkView* ParentView() const { return parentView.Get(); }
  /// The colliders entering this object's triggers until it is disabled.
  rx::Observable<engine::Ref<engine::Collider>> StartListenTriggerEnter() const;
  void Value(int v) { value.SetValue(v); }
  void BoolValue(bool v) { value.SetValue(v ? 1 : 0); }
  /// Pushes the key to the index bindings.
  void SetIndex(int characterKey);
  void OnRent() override;

 protected:
  void Register() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen();

  int _takes = 0;
  /// The arming timer, then the listener.
  rx::Disposable _disposable;
};

}  // namespace tovan
