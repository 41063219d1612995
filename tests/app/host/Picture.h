// Picture: a saved screenshot read back through SDL, for checking the colour at a pixel.
#pragma once

#include <SDL.h>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace tovan::host::testing {

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;

  bool operator==(const Rgb&) const = default;
  /// Within `tolerance` on every channel.
  bool Near(Rgb other, int tolerance = 2) const {
    return std::abs(r - other.r) <= tolerance && std::abs(g - other.g) <= tolerance &&
           std::abs(b - other.b) <= tolerance;
  }
  static Rgb Of(engine::Color color) {
    auto byte = [](float channel) { return static_cast<int>(channel * 255.0f + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b)};
  }
};

inline std::ostream& operator<<(std::ostream& out, Rgb rgb) {
  return out << "(" << rgb.r << ", " << rgb.g << ", " << rgb.b << ")";
}

class Picture {
 public:
  /// Reads a BMP; empty (0 by 0) when it cannot.
  static Picture LoadBmp(const std::string& path) {
    Picture picture;
    SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
    if (!loaded) return picture;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return picture;
    picture._width = rgb->w;
    picture._height = rgb->h;
    for (int row = 0; row < rgb->h; ++row) {
      const auto* line = static_cast<const std::uint8_t*>(rgb->pixels) + row * rgb->pitch;
      picture._bytes.insert(picture._bytes.end(), line, line + rgb->w * 3);
    }
    SDL_FreeSurface(rgb);
    return picture;
  }

  int width() const { return _width; }
  int height() const { return _height; }
  /// The pixel at `column` from the left and `row` from the top.
  Rgb At(int column, int row) const {
    std::size_t at = (static_cast<std::size_t>(row) * _width + column) * 3;
    return {_bytes[at], _bytes[at + 1], _bytes[at + 2]};
  }

 private:
  int _width = 0;
  int _height = 0;
  std::vector<std::uint8_t> _bytes;
};

}  // namespace tovan::host::testing
