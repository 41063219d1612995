// GameObject: creation, activation and component attachment.
#include "platform/engine/GameObject.h"

#include "platform/core/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace engine {

GameObject::GameObject(std::string name) { SetName(std::move(name)); }

// Components go one by one from the back, so the Transform at the front is destroyed last.
GameObject::~GameObject() {
  // Children first, then components, so a component's destructor still finds its object.
  _children.clear();
  while (!_components.empty()) _components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return World::Current().CreateObject(std::move(name), parent ? parent->gameObject() : nullptr);
}

GameObject* GameObject::Find(const std::string& name) {
  World& world = World::Current();
  // Depth-first, parent before children; the lambda receives itself as `self` to recurse. An
  // inactive object ends the search of its whole subtree.
  auto search = [&](auto& self, GameObject* object) -> GameObject* {
    if (!object->activeInHierarchy()) return nullptr;
    if (object->name() == name) return object;
    for (auto& child : object->_children) {
      if (auto* found = self(self, child.get())) return found;
    }
    return nullptr;
  };
  std::vector<Scene*> scenes = world.loadedScenes();
  // Searched last, so an object of the same name in a loaded scene wins.
  scenes.push_back(&world.dontDestroyOnLoadScene());
  for (Scene* scene : scenes) {
    for (GameObject* root : scene->GetRootGameObjects()) {
      if (auto* found = search(search, root)) return found;
    }
  }
  return nullptr;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* at = this; at; at = at->_parent) {
    if (!at->_activeSelf) return false;
  }
  return true;
}

// Under an inactive parent only the flag changes, as the effective state stays inactive either
// way. Otherwise the flag is written before the change is propagated, so code run by it already
// reads the new activeSelf.
void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  bool parentActive = !_parent || _parent->activeInHierarchy();
  _activeSelf = active;
  if (parentActive) World::Current().PropagateActivation(this, active);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Debug::LogError("A game object can only be in one layer. The layer needs to be in the range [0...31]", this);
    return;
  }
  _layer = layer;
}

// Each count covers the object and its whole subtree. For example, a delta of 1 on a grandchild of
// the root raises three counts: its own, its parent's and the root's.
void GameObject::AddCollidersBelow(int delta) {
  for (GameObject* at = this; at; at = at->_parent) at->_collidersBelow += delta;
}

Scene* GameObject::scene() const {
  const GameObject* root = this;
  while (root->_parent) root = root->_parent;
  // Only the root's scene pointer counts; a child's own is never read here.
  return root->_scene;
}

// The owner and the type handlers are set before OnAttached, because Awake may run inside that
// call and use them. Components that are not behaviours are stored without telling the world.
void GameObject::Attach(std::unique_ptr<Component> component, detail::BehaviourTypeHandlers& handlers) {
  component->_gameObject = this;
  Component* raw = component.get();
  _components.push_back(std::move(component));
  auto* behaviour = dynamic_cast<Behaviour*>(raw);
  if (!behaviour) return;
  behaviour->_typeHandlers = &handlers;
  World::Current().OnAttached(behaviour);
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
  transform->_gameObject = this;
  // Has to come before the assignment to the front slot, which destroys the old Transform. Raw
  // pointers to the old one dangle afterwards, while a Ref to it reads null.
  transform->CopyPlacementFrom(*_transform);
  _transform = transform.get();
  _components.front() = std::move(transform);
}

}  // namespace engine
