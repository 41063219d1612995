// SceneManager: loading and unloading registered scenes of the current World by name or build index.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/World.h"

namespace engine {

class SceneManager {
 public:
  /// Registers a scene builder; build indexes follow the order of registration.
  static void RegisterScene(std::string name, std::function<void(Scene&)> build);
  /// Loads at the end of the current frame.
  static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  /// Progress reaches 0.9 after a frame and stays there while activation is held.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
  static Scene& GetActiveScene();
  static int sceneCount();
  static Scene* GetSceneAt(int index);
  static Scene* GetSceneByName(const std::string& name);
};

}  // namespace engine
