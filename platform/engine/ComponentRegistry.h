// ComponentRegistry: the enabled components of one kind that a platform module walks (colliders, bodies, cameras).
#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace engine {

/// Components add themselves when enabled and leave when disabled or destroyed, so a walk sees exactly the active
/// and enabled ones. They are kept in instance-id (creation) order, so the same scene is walked in the same order on
/// every run, however often its objects were switched off and on.
template <class T>
class ComponentRegistry {
 public:
  void Add(T* item) {
    auto at = Find(item);
    if (at == _items.end() || *at != item) _items.insert(at, item);
  }
  void Remove(T* item) {
    auto at = Find(item);
    if (at != _items.end() && *at == item) _items.erase(at);
  }
  std::span<T* const> items() const { return _items; }

 private:
  typename std::vector<T*>::iterator Find(T* item) {
    return std::lower_bound(_items.begin(), _items.end(), item,
                            [](const T* a, const T* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  }

  std::vector<T*> _items;
};

}  // namespace engine
