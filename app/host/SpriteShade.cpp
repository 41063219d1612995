// SpriteShade: a hue from a stable hash of the name, kept light so the tint stays readable.
#include "app/host/SpriteShade.h"

#include <cstdint>

namespace tovan::host {

engine::Color SpriteShade(std::string_view spriteName) {
  if (spriteName.empty()) return engine::Color::white();
  std::uint32_t hash = 2166136261u;  // FNV-1a: the same shade on every run and machine
  for (char c : spriteName) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  float hue = static_cast<float>(hash % 360u) / 360.0f;
  return engine::Color::HSVToRGB(hue, 0.35f, 1.0f);
}

}  // namespace tovan::host
