// Scene: a set of root objects loaded together; the World keeps the loaded scenes and the one kept across loads.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return _name; }
  /// The scene's number in the registered list; -1 for the scene kept across loads.
  int buildIndex() const { return _buildIndex; }
  bool isLoaded() const { return _loaded; }
  std::size_t rootCount() const { return _roots.size(); }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class World;
  std::string _name;
  int _buildIndex;
  bool _loaded = true;
  std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace engine
