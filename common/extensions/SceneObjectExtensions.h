// SceneObjectExtensions: TovanExtensions' helpers on scene objects and transforms: the components of direct
// children, list-wide activation, detaching, single-coordinate setters, destroying children, active-child queries,
// animator trigger resets, the notch test and the planar position.
#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector2.h"

namespace engine {
class Animator;
}

namespace tovan::TovanExtensions {

/// The T component of each direct child of a transform, computed on demand: each step reads the child at the next
/// index (the child count is read anew every step) and yields its T when present and, with `ifActive`, when the
/// child's own active flag is set. Grandchildren are never visited; each walk is independent.
template <class T>
class FirstBornChildren {
 public:
  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using pointer = T**;
    using reference = T*;

    iterator() = default;
    iterator(const FirstBornChildren* range, int index) : _range(range), _index(index) { Settle(); }

    T* operator*() const { return _current; }
    iterator& operator++() {
      ++_index;
      Settle();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(const iterator& other) const { return Ended() == other.Ended(); }

   private:
    bool Ended() const { return _current == nullptr; }
    /// Moves to the first child from the current index on that yields a component.
    void Settle() {
      _current = nullptr;
      engine::Transform* parent = _range ? _range->_transform.Get() : nullptr;
      for (; parent && _index < parent->childCount(); ++_index) {
        engine::Transform* child = parent->GetChild(_index);
        if (_range->_ifActive && !child->gameObject()->activeSelf()) continue;
        if ((_current = child->gameObject()->template GetComponent<T>())) return;
      }
    }

    const FirstBornChildren* _range = nullptr;
    int _index = 0;
    T* _current = nullptr;
  };

  FirstBornChildren(engine::Transform* transform, bool ifActive) : _transform(transform), _ifActive(ifActive) {}
  iterator begin() const { return iterator(this, 0); }
  iterator end() const { return iterator(); }

 private:
  engine::Ref<engine::Transform> _transform;
  bool _ifActive;
};

template <class T>
FirstBornChildren<T> GetComponentsInFirstBornChildren(engine::Transform* transform, bool ifActive) {
  return FirstBornChildren<T>(transform, ifActive);
}

/// Sets the active flag of each component's (or transform's) scene object.
template <class C>
void SetActive(const std::vector<C*>& components, bool value) {
  for (C* component : components) component->gameObject()->SetActive(value);
}
void SetActiveAll(const std::vector<engine::GameObject*>& objects, bool value);
template <class C>
void SetActiveAll(const std::vector<C*>& components, bool value) {
  SetActive(components, value);
}

/// Detaches `tf` from its parent, keeping its world placement, then hides it when `deactivate`.
void Release(engine::Transform* tf, bool deactivate);

/// Replace one coordinate of the world position.
void SetX(engine::Transform* tf, float x);
void SetY(engine::Transform* tf, float y);
void SetZ(engine::Transform* tf, float z);
/// Replace one coordinate of the local position.
void SetLocalX(engine::Transform* tf, float x);
void SetLocalY(engine::Transform* tf, float y);
void SetLocalZ(engine::Transform* tf, float z);

/// Destroys every child's scene object, last child first, now or at the end of the frame.
void DestroyAllChildren(engine::Transform* transform, bool immediately);
/// Destroys every child's scene object except `except`'s, last child first.
void DestroyAllChildrenExcept(engine::Transform* transform, const engine::Transform* except, bool immediately);
/// The number of direct children whose own active flag is set.
int ChildCountActive(const engine::Transform* t);
/// The `i`-th (from 0) direct child among those whose own active flag is set; none when there are fewer.
engine::Transform* GetActiveChild(const engine::Transform* t, int i);

/// Resets every trigger parameter of the animator's state machine.
void ResetAllAnimatorTriggers(engine::Animator* animator);
/// The screen's safe area is shorter than the screen.
bool HaveNotch();
/// x and z of the world (or local) position.
engine::Vector2 GetXzVector2(const engine::Transform* tf, bool world);

}  // namespace tovan::TovanExtensions
