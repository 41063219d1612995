/*
 * Measures each character's sprite once and serves the results by code from a single table.
 * Changes made to characters after the first lookup do not reach that table.
 */
#include "widgets/MyCustomFont.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan {

// A sprite 30 wide and 60 high has a ratio of 0.5, so Width(50) is 25. Without a sprite, or with
// one of zero height, the ratio stays 0 and the character has no width.
MyCustomFontCharacterData::MyCustomFontCharacterData(const MyCustomFontCharacter& character) : _data(character) {
  if (!character.sprite) return;
  const engine::Rect rect = character.sprite->rect();
  _height = rect.height;
  _ratio = rect.height > 0.0f ? rect.width / rect.height : 0.0f;
}

const std::unordered_map<int, MyCustomFontCharacterData>& MyCustomFont::CharactersData() {
  if (_charactersData) return *_charactersData;
  _charactersData.emplace();
  for (const MyCustomFontCharacter& character : characters) {
    // A font made twice with one code keeps the first picture rather than losing every character.
    if (!_charactersData->try_emplace(character.index, character).second)
      engine::Debug::LogError(engine::Format("duplicate character code {0}", character.index), this);
  }
  return *_charactersData;
}

const MyCustomFontCharacterData* MyCustomFont::Find(int code) {
  const auto& table = CharactersData();
  const auto found = table.find(code);
  return found == table.end() ? nullptr : &found->second;
}

}  // namespace tovan
