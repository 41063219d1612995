/*
 * Builds the keyed effect pools from the scene's descriptors in Register; the rent calls then look
 * a pool up by key, so Register has to run first.
 */
#include "common/pools/PoolManager.h"

#include <string>

#include "platform/core/Log.h"

namespace tovan {

void PoolManager::Register() {
  BaseView::Register();
  std::vector<int> keys;
  std::vector<PoolTemplate<EffectView>> templates;
  for (std::size_t i = 0; i < effectDescriptors.size(); ++i) {
    // A missing template is only logged. Its key and empty template are still added, which keeps
    // both lists the same length and matched by index.
    if (!effectDescriptors[i].itemTemplate) engine::Debug::Log("effect" + std::to_string(i) + " is null", this);
    keys.push_back(effectDescriptors[i].key);
    templates.push_back(effectDescriptors[i].itemTemplate);
  }
  // An effect returned less than a second ago is not handed out again.
  _effects = IndexPoolCollection<EffectView>(keys, templates, nullptr, 1.0f);
}

EffectView* PoolManager::RentFx(int key) { return _effects[key].Rent(nullptr, engine::Vector3::zero()); }

EffectView* PoolManager::RentFx(int key, engine::Transform* parent, engine::Vector3 localPosition) {
  return _effects[key].Rent(parent, localPosition);
}

EffectView* PoolManager::RentFxWorld(int key, engine::Transform* parent, engine::Vector3 position) {
  return _effects[key].RentWorld(parent, position);
}

}  // namespace tovan
