// SceneObjects: every component of a type in the loaded scenes and the one that survives loads, for the developer
// tools that act on the whole scene.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"

namespace tovan {

/// Depth-first from each root, scene by scene.
template <class T>
std::vector<T*> FindInScenes(bool includeInactive) {
  std::vector<T*> found;
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return found;
  std::vector<engine::Scene*> scenes = world->loadedScenes();
  scenes.push_back(&world->dontDestroyOnLoadScene());
  for (engine::Scene* scene : scenes) {
    for (engine::GameObject* root : scene->GetRootGameObjects()) {
      for (T* component : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(component);
    }
  }
  return found;
}

}  // namespace tovan

#endif
