// SortingLayer: the layer list.
#include "platform/engine/render/SortingLayer.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Statics.h"

namespace engine {
namespace {

std::vector<std::string>& Layers() {
  static std::vector<std::string> layers{"Default"};
  static StaticReset reset([] { Layers() = {"Default"}; });
  return layers;
}

}  // namespace

void SortingLayer::Add(std::string name) {
  // Rank 0 means either "Default" or unknown, so the second test tells them apart. A name already
  // listed keeps its rank: after "Default", adding "A", "B", "A" gives A 1 and B 2.
  if (GetLayerValueFromName(name) == 0 && name != "Default") Layers().push_back(std::move(name));
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
  auto& layers = Layers();
  auto found = std::find(layers.begin(), layers.end(), name);
  return found == layers.end() ? 0 : static_cast<int>(found - layers.begin());
}

// Views the live list, which a later Add may reallocate.
std::span<const std::string> SortingLayer::layers() { return Layers(); }

}  // namespace engine
