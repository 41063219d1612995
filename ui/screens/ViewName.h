// ViewName: the default analytics name of a screen or popup: its class name in lower case.
#pragma once

#include <cctype>
#include <string>

#include "platform/core/Type.h"

namespace tovan {

inline std::string LowerTypeName(const engine::Type& type) {
  std::string name = type.Name();
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace tovan
