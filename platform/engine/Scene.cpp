// Scene: root listing.
#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"

namespace engine {

// Keeps a scene's root objects in unique_ptrs and lists them as raw pointers in a new vector that
// owns nothing.
Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

// Defined here because destroying the unique_ptr roots needs GameObject to be a complete type.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  roots.reserve(_roots.size());
  for (auto& root : _roots) roots.push_back(root.get());
  return roots;
}

}  // namespace engine
