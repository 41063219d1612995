// LayerMask: the 32 named object layers and masks of them (bit n is layer n), as physics queries filter by them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// A mask of layers; it converts to and from int so scene fields and literals mix freely.
struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int value) : value(value) {}
  constexpr operator int() const { return value; }

  /// True when `layer` (0..31) is in `mask`; false for any other number.
  static constexpr bool Contains(int mask, int layer) {
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
  }

  /// The number of the first layer with that name, or -1.
  static int NameToLayer(std::string_view layerName);
  /// The name of a layer; empty when it has none or the number is outside 0..31.
  static std::string LayerToName(int layer);
  /// The mask of the named layers; names no layer carries are left out.
  static int GetMask(std::initializer_list<std::string_view> layerNames);
  template <class... Names>
  static int GetMask(const Names&... layerNames) {
    return GetMask({std::string_view(layerNames)...});
  }
  /// Names a layer, as the project settings would (the scene builder does this). Only 0..31; anything else is
  /// refused with an error log. Layer 0 is "Default" and 2 "Ignore Raycast" until renamed.
  static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
