/*
 * Merges the trigger-enter callbacks of one object's colliders into a single stream; each
 * subscription registers its own listeners and returns a disposable that removes exactly those.
 */
#include "platform/rx/TriggerEnters.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"

namespace rx {

Observable<engine::Ref<engine::Collider>> OnTriggerEnterAsObservable(const engine::Component* component) {
  // Resolved once, when the stream is made; a null component gives an empty ref, and subscribing
  // then registers nothing.
  engine::Ref<engine::GameObject> owner(component ? component->gameObject() : nullptr);
  return Observable<engine::Ref<engine::Collider>>::Create(
      [owner](const Observer<engine::Ref<engine::Collider>>& observer) {
        std::vector<std::pair<engine::Ref<engine::Collider>, std::uint64_t>> listening;
        if (owner) {
          for (engine::Collider* collider : owner->GetComponents<engine::Collider>()) {
            const std::uint64_t id = collider->AddTriggerEnterListener(
                [observer](engine::Collider& other) { observer.OnNext(engine::Ref<engine::Collider>(&other)); });
            listening.emplace_back(engine::Ref<engine::Collider>(collider), id);
          }
        }
        return Disposable::Create([listening = std::move(listening)] {
          // Each id goes back to the collider that issued it, unless that ref has become empty.
          for (const auto& [collider, id] : listening)
            if (collider) collider->RemoveTriggerEnterListener(id);
        });
      });
}

}  // namespace rx
