// PoolManager: the collections and the rents.
#include "animation/pools/PoolManager.h"

#include <string>

#include "common/extensions/TimingExtensions.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"

namespace tovan {
namespace {

/// A rented 3D item's reuse delay: an effect returned less than a second ago is never handed out again.
constexpr float kReuseDelay = 1.0f;

template <class T>
IndexPoolCollection<T> Collection(const std::vector<PoolDescriptor<T>>& descriptors, engine::Transform* parent) {
  // Keys and templates are parallel lists: entry i of one belongs to entry i of the other, so both
  // must be filled in the same pass.
  std::vector<int> keys;
  std::vector<PoolTemplate<T>> templates;
  for (const PoolDescriptor<T>& descriptor : descriptors) {
    keys.push_back(descriptor.key);
    templates.push_back(descriptor.itemTemplate);
  }
  return IndexPoolCollection<T>(keys, templates, parent, kReuseDelay);
}

template <class T>
void LogMissingTemplates(const std::vector<PoolDescriptor<T>>& descriptors, const char* kind,
                         const engine::Object* context) {
  // The line names the descriptor's position in the list, not its key. Logging does not remove the
  // entry, which still goes into the collection.
  for (std::size_t i = 0; i < descriptors.size(); ++i) {
    if (!descriptors[i].itemTemplate) engine::Debug::Log(kind + std::to_string(i) + " is null", context);
  }
}

}  // namespace

void PoolManager::Register() {
  BaseView::Register();
  genericPoolItem.Init(0.0f, false);
  LogMissingTemplates(effectDescriptors, "effect", gameObject());
  LogMissingTemplates(miscDescriptors, "misc", gameObject());
  fromCanvasTo3D = Collection(from3DToCanvasDescriptors, uiFxParent.Get());
  miscs = Collection(miscDescriptors, nullptr);
  effects = Collection(effectDescriptors, nullptr);
}

EffectView* PoolManager::RentFx(int key) { return effects[key].Rent(nullptr, engine::Vector3::zero()); }

EffectView* PoolManager::RentFx(int key, engine::Transform* parent, engine::Vector3 localPosition) {
  return effects[key].Rent(parent, localPosition);
}

EffectView* PoolManager::RentFxWorld(int key, engine::Transform* parent, engine::Vector3 position) {
  return effects[key].RentWorld(parent, position);
}

// The Contains test must come before the subscript, which throws for a key without a pool.
void PoolManager::WarmFx(int key, int count) {
  if (effects.Contains(key)) effects[key].Warm(count);
}

MiscItemView* PoolManager::RentMisc(int key) {
  MiscItemView* item = miscs[key].Rent(nullptr, engine::Vector3::zero());
  // Rent's result is tested because the log line reads the item's name; a null result is passed on
  // to the caller.
  if (item) engine::Debug::Log(item->name(), item);
  return item;
}

void PoolManager::RentFx(const IntFloat& keyAndDelay, engine::Vector3 position, engine::Transform* parent,
                         bool isWorld) {
  const int key = keyAndDelay.value;
  if (key < 0) return;
  // Key and position are captured by value because a delayed rent runs after this call has
  // returned, when the caller's keyAndDelay may be gone. The parent is held as a Ref and resolved
  // only when the rent runs.
  auto rent = [this, key, position, isWorld, target = engine::Ref<engine::Transform>(parent)] {
    if (isWorld) {
      RentFxWorld(key, target.Get(), position);
    } else {
      RentFx(key, target.Get(), position);
    }
  };
  // A delay of -1 rents inside this call, while 0 or 0.5 goes through the timer. Either way the
  // rented effect is not handed back, so a caller that needs it must use an overload that returns
  // it.
  if (keyAndDelay.value2 < 0.0f) {
    rent();
  } else {
    TovanExtensions::Timer(keyAndDelay.value2, rent, *this);
  }
}

void PoolManager::ReturnAll() {
  fromCanvasTo3D.ReturnAll();
  miscs.ReturnAll();
  effects.ReturnAll();
}

}  // namespace tovan
