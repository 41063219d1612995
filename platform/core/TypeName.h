// TypeName: readable names of C++ types for logs and lookups by name.
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The demangled name with namespaces joined by dots ("Mobrix.GameController").
std::string FullTypeName(const std::type_info& info);
/// The demangled name without namespaces ("GameController").
std::string ShortTypeName(const std::type_info& info);

template <class T>
std::string TypeNameOf(const T& value) {
  return FullTypeName(typeid(value));
}

}  // namespace engine
