// EditorAssets: the map editor's palette (tile size, spacing, textures, colours by value).
#pragma once

#include <string>
#include <vector>

#include "common/grid/StoredRecord.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace tovan {

/// A colour for the values from `Below` up to the next condition's `Below`.
struct ColorCondition {
  int Below = 0;
  engine::Color Color{0.0f, 0.0f, 0.0f, 0.0f};

  using StoredSelf = ColorCondition;
  template <class Self, class Visit>
  static void VisitStored(Self& self, Visit&& visit) {
    visit("Below", self.Below);
    visit("Color", self.Color);
  }
};

/// A data asset. Textures are named by their asset names.
struct EditorAssets {
  engine::Vector2 tileSize{35.0f, 35.0f};
  engine::Vector2 spacing{3.0f, 3.0f};
  std::vector<std::string> numberTextures;
  std::vector<std::string> tileTextures;
  std::vector<std::string> specialTextures;
  /// Ascending by `Below`.
  std::vector<ColorCondition> colorConditions;
  std::vector<engine::Color> colors = DefaultColors();
  engine::Color blankColor{0.5f, 0.5f, 0.5f, 1.0f};
  engine::Color blankColor2{0.6f, 0.6f, 0.6f, 1.0f};

  /// The last index of the leading run of conditions whose `Below` the value reaches; 0 when it reaches none (or
  /// there are no conditions).
  int GetIndex(int value) const;
  /// The colour of the condition at GetIndex(value); without conditions, an error log and `blankColor`.
  engine::Color GetColor(int value) const;

  /// Red, blue, green, cyan, magenta, yellow (255, 235, 4), orange red, purple, saddle brown.
  static std::vector<engine::Color> DefaultColors();

  using StoredSelf = EditorAssets;
  template <class Self, class Visit>
  static void VisitStored(Self& self, Visit&& visit) {
    visit("tileSize", self.tileSize);
    visit("spacing", self.spacing);
    visit("numberTextures", self.numberTextures);
    visit("tileTextures", self.tileTextures);
    visit("specialTextures", self.specialTextures);
    visit("colorConditions", self.colorConditions);
    visit("colors", self.colors);
    visit("blankColor", self.blankColor);
    visit("blankColor2", self.blankColor2);
  }
};

}  // namespace tovan
