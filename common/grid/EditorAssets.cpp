/*
 * Picks a palette colour for a value by scanning ascending thresholds, and supplies the default
 * colour list.
 */
#include "common/grid/EditorAssets.h"

#include <cstddef>

#include "platform/core/Log.h"

namespace tovan {

int EditorAssets::GetIndex(int value) const {
  int index = 0;
  // Stops at the first threshold not reached, hence the need for ascending order. With 0, 10 and
  // 20, value 15 gives index 1.
  for (std::size_t k = 0; k < colorConditions.size() && value >= colorConditions[k].Below; ++k) {
    index = static_cast<int>(k);
  }
  return index;
}

engine::Color EditorAssets::GetColor(int value) const {
  // Needed because GetIndex returns 0 even for an empty list.
  if (colorConditions.empty()) {
    engine::Debug::LogError("EditorAssets has no colour conditions");
    return blankColor;
  }
  return colorConditions[static_cast<std::size_t>(GetIndex(value))].Color;
}

std::vector<engine::Color> EditorAssets::DefaultColors() {
  auto rgb = [](int r, int g, int b) {
    return engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                         1.0f);
  };
  return {rgb(255, 0, 0),   rgb(0, 0, 255),  rgb(0, 255, 0),   rgb(0, 255, 255), rgb(255, 0, 255),
          rgb(255, 235, 4), rgb(255, 69, 0), rgb(128, 0, 128), rgb(139, 69, 19)};
}

}  // namespace tovan
