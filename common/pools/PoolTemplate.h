// PoolTemplate: the template a pool copies: a prefab whose root carries the pooled item, and the template's own
// item, readable for its settings (its key) without being part of the game.
#pragma once

#include <memory>
#include <utility>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"

namespace tovan {

template <class T>
class PoolTemplate {
 public:
  PoolTemplate() = default;
  /// A template from a prefab; an empty prefab is a missing template.
  PoolTemplate(engine::Prefab prefab)
      : _state(prefab ? std::make_shared<State>(State{std::move(prefab), {}}) : nullptr) {}

  explicit operator bool() const { return _state != nullptr; }
  bool operator==(const PoolTemplate& other) const { return _state == other._state; }
  const engine::Prefab& prefab() const {
    static const engine::Prefab none;
    return _state ? _state->prefab : none;
  }

  /// The template's own item, built once under a hidden holder (so it never wakes) and kept for reading its
  /// settings; none without a template or when the prefab has no T.
  T* Item() const {
    if (!_state) return nullptr;
    if (!_state->item) {
      engine::GameObject* holder = engine::GameObject::Create(prefab().name() + " (template)");
      holder->SetActive(false);
      _state->item = prefab().Instantiate(holder->transform())->template GetComponent<T>();
    }
    return _state->item.Get();
  }

  /// A fresh copy at the scene root; none, with an error log, without a template or when the copy has no T (the
  /// object made is destroyed again).
  T* Instantiate() const {
    if (!_state) return nullptr;
    engine::GameObject* object = prefab().Instantiate();
    if (T* item = object->template GetComponent<T>()) return item;
    engine::Debug::LogError("the template " + prefab().name() + " has no pooled item of the wanted type");
    engine::Object::Destroy(object);
    return nullptr;
  }

 private:
  struct State {
    engine::Prefab prefab;
    engine::Ref<T> item;
  };
  // Shared, so that every copy of a template reads the one template item.
  std::shared_ptr<State> _state;
};

}  // namespace tovan
