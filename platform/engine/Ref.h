// Ref: a weak handle to a scene object, tween, routine or request that reads null once its target is gone.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/core/TypeName.h"

namespace engine {

/// Thrown when a null or dead Ref is dereferenced; the engine guard logs it like any other error.
class NullReferenceException : public std::runtime_error {
 public:
  explicit NullReferenceException(const std::string& what) : std::runtime_error(what) {}
};

namespace detail {
struct Lifetime {
  bool alive = true;
};
}  // namespace detail

/// Anything a Ref may point at. Copies get an identity of their own.
class Trackable {
 public:
  Trackable() : _life(std::make_shared<detail::Lifetime>()) {}
  Trackable(const Trackable&) : Trackable() {}
  Trackable& operator=(const Trackable&) { return *this; }
  virtual ~Trackable() { _life->alive = false; }

  const std::shared_ptr<detail::Lifetime>& lifetime() const { return _life; }

 private:
  std::shared_ptr<detail::Lifetime> _life;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target), _life(target ? target->lifetime() : nullptr) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : _target(other.Get()), _life(_target ? other.lifetimeBlock() : nullptr) {}

  /// The target, or nullptr once it is destroyed.
  T* Get() const { return _life && _life->alive ? _target : nullptr; }
  T* operator->() const { return Required(); }
  T& operator*() const { return *Required(); }
  explicit operator bool() const { return Get() != nullptr; }

  void Reset() {
    _target = nullptr;
    _life.reset();
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* other) const { return Get() == other; }

  const std::shared_ptr<detail::Lifetime>& lifetimeBlock() const { return _life; }

 private:
  T* Required() const {
    T* target = Get();
    if (!target)
      throw NullReferenceException("the " + ShortTypeName(typeid(T)) + " has been destroyed or was never set");
    return target;
  }

  T* _target = nullptr;
  std::shared_ptr<detail::Lifetime> _life;
};

/// Reads a raw pointer as a Ref (null stays null).
template <class T>
Ref<T> MakeRef(T* target) {
  return Ref<T>(target);
}

}  // namespace engine
