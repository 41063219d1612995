// SortingLayer: the named drawing layers of renderers, back to front; the host sorts by layer, then by order.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

class SortingLayer {
 public:
  /// Appends a layer in front of the others (the scene builder does this). "Default" always exists, first.
  static void Add(std::string name);
  /// The drawing rank of the named layer; a name that is not a layer draws as "Default", 0.
  static int GetLayerValueFromName(std::string_view name);
  static std::span<const std::string> layers();
};

}  // namespace engine
