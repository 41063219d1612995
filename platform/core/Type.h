// Type: run-time type identity with the declared base-class chain, for registries keyed by type.
#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/core/TypeName.h"

namespace engine {

class Type {
 public:
  /// The identity of T; its base is the nearest ancestor that declared itself with TOVAN_TYPE.
  template <class T>
  static const Type& Of();

  /// The names are made at their first use: most types serve only as keys, and a type first met within a frame
  /// (a registry's lookup) must not allocate there.
  const std::string& FullName() const {
    if (_fullName.empty()) _fullName = FullTypeName(*_info);
    return _fullName;
  }
  const std::string& Name() const {
    if (_name.empty()) _name = ShortTypeName(*_info);
    return _name;
  }
  const Type* BaseType() const { return _base; }
  const std::type_info& Info() const { return *_info; }

  /// True when `other` is this type or derives from it through the declared chain.
  bool IsAssignableFrom(const Type& other) const {
    for (const Type* t = &other; t; t = t->_base) {
      if (t == this) return true;
    }
    return false;
  }
  bool IsSubclassOf(const Type& ancestor) const { return this != &ancestor && ancestor.IsAssignableFrom(*this); }

  bool operator==(const Type& other) const { return this == &other; }

 private:
  Type(const std::type_info& info, const Type* base) : _info(&info), _base(base) {}

  const std::type_info* _info;
  const Type* _base;
  mutable std::string _fullName;
  mutable std::string _name;
};

namespace detail {

template <class T, class = void>
struct DeclaresType : std::false_type {};
template <class T>
struct DeclaresType<T, std::void_t<typename T::TypeSelf>> : std::true_type {};

template <class T>
const Type* DeclaredBase() {
  if constexpr (!DeclaresType<T>::value) {
    return nullptr;
  } else if constexpr (!std::is_same_v<typename T::TypeSelf, T>) {
    // T did not declare itself: its nearest declared ancestor is its base.
    return &Type::Of<typename T::TypeSelf>();
  } else if constexpr (std::is_void_v<typename T::TypeBase>) {
    return nullptr;
  } else {
    return &Type::Of<typename T::TypeBase>();
  }
}

}  // namespace detail

template <class T>
const Type& Type::Of() {
  static const Type type(typeid(T), detail::DeclaredBase<T>());
  return type;
}

}  // namespace engine

/// Declares a class's place in the run-time type chain; put it in the public section.
#define TOVAN_TYPE(Self, Base) \
  using TypeSelf = Self;       \
  using TypeBase = Base;       \
  const ::engine::Type& GetType() const override { return ::engine::Type::Of<Self>(); }

/// The root of a type chain: declares the virtual GetType.
#define TOVAN_ROOT_TYPE(Self) \
  using TypeSelf = Self;      \
  using TypeBase = void;      \
  virtual const ::engine::Type& GetType() const { return ::engine::Type::Of<Self>(); }
