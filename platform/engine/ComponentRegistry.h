// ComponentRegistry: the enabled components of one kind that a platform module walks (colliders, bodies, cameras).
#pragma once

#include <algorithm>
#include <cstddef>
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
  /// Keeps room for one more member, or gives it back: a component that is switched on and off at play calls these
  /// as it is made and destroyed (which allocate anyway), so that enabling it takes nothing from the heap.
  void Keep() {
    ++_kept;
    if (_kept > _items.capacity()) _items.reserve(std::max(_kept, 2 * _items.capacity()));
  }
  void Release() {
    if (_kept > 0) --_kept;
  }

 private:
  typename std::vector<T*>::iterator Find(T* item) {
    return std::lower_bound(_items.begin(), _items.end(), item,
                            [](const T* a, const T* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  }

  std::vector<T*> _items;
  std::size_t _kept = 0;
};

}  // namespace engine
