// SceneManager: the facade over World's scene requests.
#include "platform/engine/SceneManager.h"

namespace engine {

// Forwards every call to World::Current() and keeps no state of its own, so results always concern
// the world that is current at the time of the call. Loads and unloads go to the world as
// requests, while the queries read its list of loaded scenes.
void SceneManager::RegisterScene(std::string name, std::function<void(Scene&)> build) {
  World::Current().RegisterScene(std::move(name), std::move(build));
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { World::Current().LoadScene(name, mode); }

// Turns the index into the registered name first, so both overloads end in the same load by name.
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  World& world = World::Current();
  world.LoadScene(world.SceneName(buildIndex), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  return World::Current().LoadScene(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
  return World::Current().UnloadScene(buildIndex);
}

Scene& SceneManager::GetActiveScene() { return World::Current().activeScene(); }

int SceneManager::sceneCount() { return static_cast<int>(World::Current().loadedScenes().size()); }

// The index is a position among the loaded scenes, not a build index; out of range gives null.
Scene* SceneManager::GetSceneAt(int index) {
  auto scenes = World::Current().loadedScenes();
  if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
  return scenes[static_cast<std::size_t>(index)];
}

// With several loaded scenes of the same name, the first in loaded order wins.
Scene* SceneManager::GetSceneByName(const std::string& name) {
  for (Scene* scene : World::Current().loadedScenes()) {
    if (scene->name() == name) return scene;
  }
  return nullptr;
}

}  // namespace engine
