// SceneWalk: the drawable components of every loaded scene, in hierarchy order, for the host's drawers.
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace tovan::host {

/// Appends the enabled T behaviours on active objects: each loaded scene in load order, then the scene kept across
/// loads; within one, depth-first with an object's own components before its children's.
template <class T>
void CollectActive(engine::World& world, std::vector<T*>& found) {
  auto collect = [&found](const engine::Scene& scene) {
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
      for (T* item : root->GetComponentsInChildren<T>(false)) {
        if (item->isActiveAndEnabled()) found.push_back(item);
      }
    }
  };
  for (engine::Scene* scene : world.loadedScenes()) collect(*scene);
  collect(world.dontDestroyOnLoadScene());
}

}  // namespace tovan::host
