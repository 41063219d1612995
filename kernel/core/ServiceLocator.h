// ServiceLocator: a plain map from type to shared instance, beside the kernel's own registry.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/core/TypeName.h"

namespace tovan {

class ServiceLocator {
 public:
  /// Sets or replaces the entry for T.
  template <class T>
  static void Register(std::shared_ptr<T> instance) {
    Entries()[std::type_index(typeid(T))] = std::move(instance);
  }
  /// The entry for T; a missing entry is a missing-key error (std::out_of_range).
  template <class T>
  static std::shared_ptr<T> Resolve() {
    auto found = Entries().find(std::type_index(typeid(T)));
    if (found == Entries().end()) {
      throw std::out_of_range("ServiceLocator: nothing registered for " + engine::FullTypeName(typeid(T)));
    }
    return std::static_pointer_cast<T>(found->second);
  }
  static void Reset() { Entries().clear(); }

 private:
  static std::unordered_map<std::type_index, std::shared_ptr<void>>& Entries();
};

}  // namespace tovan
