// Object: identity.
#include "platform/engine/Object.h"

#include "platform/core/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace engine {
namespace {
// A plain counter without a lock, so objects must not be constructed on several threads at once.
std::int64_t nextInstanceId = 1;
}

Object::Object() : _instanceId(nextInstanceId++) {}

Object::~Object() = default;

void Object::Destroy(Object* target, float delaySeconds) { World::Current().RequestDestroy(target, delaySeconds); }

void Object::DestroyImmediate(Object* target) {
  if (target) World::Current().DestroyNow(target);
}

void Object::DontDestroyOnLoad(Object* target) {
  if (!target) return;
  // A GameObject is taken as it is and a component stands for its owner. Any other kind leaves
  // `object` null and is refused with an error log.
  auto* object = dynamic_cast<GameObject*>(target);
  if (auto* component = dynamic_cast<Component*>(target)) object = component->gameObject();
  if (!object) {
    Debug::LogError("DontDestroyOnLoad needs a GameObject or a component of one", target);
    return;
  }
  World::Current().MoveToDontDestroy(object);
}

}  // namespace engine
