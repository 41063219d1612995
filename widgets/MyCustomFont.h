// MyCustomFont: a font made of sprites, one picture per character code (stylised digits and signs), with the
// per-character measures the bitmap-font texts lay out with.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/engine/ScriptableObject.h"
#include "platform/engine/render/Sprite.h"

namespace tovan {

struct MyCustomFontCharacter {
  /// The ASCII code.
  int index = 0;
  std::shared_ptr<const engine::Sprite> sprite;
  /// Extra room after the character.
  float adjustSpacing = 0.0f;
};

/// A character with its sprite's proportions.
class MyCustomFontCharacterData {
 public:
  explicit MyCustomFontCharacterData(const MyCustomFontCharacter& character);

  const MyCustomFontCharacter& Data() const { return _data; }
  /// The width at font height `height`.
  float Width(float height) const { return _ratio * height; }
  /// `spacing` (in sprite pixels) at font height `height`.
  float Spacing(float height, float spacing) const { return _ratio * (height / _height) * spacing; }
  float AdjustSpacing(float height) const { return Spacing(height, _data.adjustSpacing); }

 private:
  MyCustomFontCharacter _data;
  /// The sprite's width over its height, and its height.
  float _ratio = 0.0f;
  float _height = 0.0f;
};

class MyCustomFont : public engine::ScriptableObject {
 public:
  TOVAN_TYPE(MyCustomFont, engine::ScriptableObject)

  std::vector<MyCustomFontCharacter> characters;

  /// By code; built from `characters` on first use and kept for the run.
  const std::unordered_map<int, MyCustomFontCharacterData>& CharactersData();
  /// Build the table when it does not exist yet (neither rebuilds it).
  void Init() { CharactersData(); }
  void Reload() { CharactersData(); }
  /// The character of `code`, or none.
  const MyCustomFontCharacterData* Find(int code);

 private:
  std::optional<std::unordered_map<int, MyCustomFontCharacterData>> _charactersData;
};

}  // namespace tovan
