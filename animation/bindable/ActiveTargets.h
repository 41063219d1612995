// ActiveTargets: lists of scene objects whose active flags a binding sets, skipping the entries the scene left empty.
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace tovan {

using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

inline void SetActive(const ObjectList& objects, bool active) {
  for (const auto& object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace tovan
