// LayerMask: the layer name table.
#include "platform/engine/physics/LayerMask.h"

#include <array>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/Statics.h"

namespace engine {
namespace {

using Names = std::array<std::string, 32>;

Names Defaults() {
  Names names;
  names[0] = "Default";
  names[2] = "Ignore Raycast";
  return names;
}

// Built on first use. The registered callback assigns the defaults into the same array, so
// references handed out earlier stay valid across a reset.
Names& LayerNames() {
  static Names names = Defaults();
  static StaticReset reset([] { LayerNames() = Defaults(); });
  return names;
}

}  // namespace

// Searches upward from layer 0, so when two layers share a name the lower number wins.
int LayerMask::NameToLayer(std::string_view layerName) {
  // Unnamed layers hold empty strings, so without this check an empty name would match the first
  // of them.
  if (layerName.empty()) return -1;
  const Names& names = LayerNames();
  for (int layer = 0; layer < 32; ++layer) {
    if (names[static_cast<std::size_t>(layer)] == layerName) return layer;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= 32) return {};
  return LayerNames()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
  unsigned mask = 0;
  for (std::string_view name : layerNames) {
    int layer = NameToLayer(name);
    // Skipping -1 avoids a negative shift. "Default" and "Ignore Raycast" under their default
    // numbers give 1 | 4 = 5.
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= 32) {
    Debug::LogError(Format("A layer number must be 0..31; {0} was not named \"{1}\"", layer, name));
    return;
  }
  LayerNames()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace engine
