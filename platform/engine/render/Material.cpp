// Material: property lookup by name, in the order the properties were first set.
#include "platform/engine/render/Material.h"

#include <algorithm>

namespace engine {
namespace {

// Properties is deduced, const or not, so the same linear search serves both Read and Write.
template <class Properties>
auto Find(Properties& properties, std::string_view name) {
  return std::find_if(properties.begin(), properties.end(), [&](const auto& p) { return p.first == name; });
}

// Null means never set, which callers can tell from a stored zero or clear colour. The pointer
// aims into the vector, so it lasts only until a Write appends to the same list.
template <class T>
const T* Read(const std::vector<std::pair<std::string, T>>& properties, std::string_view name) {
  auto found = Find(properties, name);
  return found == properties.end() ? nullptr : &found->second;
}

template <class T>
void Write(std::vector<std::pair<std::string, T>>& properties, std::string_view name, T value) {
  // Overwriting in place keeps one entry per name at its first position: setting "_Color" to red,
  // then blue, leaves a single blue entry.
  auto found = Find(properties, name);
  if (found == properties.end()) {
    properties.emplace_back(std::string(name), value);
  } else {
    found->second = value;
  }
}

}  // namespace

Color Material::color() const { return GetColor(kMainColor); }

void Material::SetColor(std::string_view property, Color color) { Write(_colors, property, color); }

Color Material::GetColor(std::string_view property) const {
  if (const Color* found = Read(_colors, property)) return *found;
  return property == kMainColor ? Color::white() : Color::clear();
}

void Material::SetFloat(std::string_view property, float value) { Write(_floats, property, value); }

float Material::GetFloat(std::string_view property) const {
  const float* found = Read(_floats, property);
  return found ? *found : 0.0f;
}

bool Material::HasProperty(std::string_view property) const {
  // Tests the pointers, not the values, so a float set to 0 still counts as present.
  return Read(_colors, property) || Read(_floats, property);
}

}  // namespace engine
