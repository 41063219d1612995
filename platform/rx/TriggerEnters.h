// TriggerEnters: the trigger entries of an object's colliders as a stream (an engine's trigger-enter message).
#pragma once

#include "platform/engine/Ref.h"
#include "platform/rx/Observable.h"

namespace engine {
class Collider;
class Component;
}  // namespace engine

namespace rx {

/// Each collider that enters a trigger together with one of the colliders on `component`'s object (present at
/// subscription), until disposed. Never completes.
Observable<engine::Ref<engine::Collider>> OnTriggerEnterAsObservable(const engine::Component* component);

}  // namespace rx
