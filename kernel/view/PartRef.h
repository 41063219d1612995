// PartRef: a reference to a scene part whose type lives in a layer above the kernel, kept also as the kernel's base
// of that part. Assigning the part where its type is complete fills both, so the kernel calls the part through the
// base it owns while the layers above read it with its own type.
#pragma once

#include "platform/engine/Ref.h"

namespace tovan {

template <class T, class Base>
class PartRef {
 public:
  PartRef() = default;

  /// `part` must be both a T and a Base (T derives from Base).
  template <class U>
  PartRef& operator=(U* part) {
    _part = part;
    _base = part;
    return *this;
  }
  PartRef& operator=(std::nullptr_t) {
    _part = nullptr;
    _base = nullptr;
    return *this;
  }

  /// The part, or none once it is destroyed.
  T* Get() const { return _part.Get(); }
  T* operator->() const { return _part.operator->(); }
  T& operator*() const { return *_part; }
  explicit operator bool() const { return static_cast<bool>(_part); }
  operator const engine::Ref<T>&() const { return _part; }
  /// The part as the kernel's base, or none once it is destroyed.
  Base* AsBase() const { return _part ? _base : nullptr; }

 private:
  engine::Ref<T> _part;
  Base* _base = nullptr;
};

}  // namespace tovan
