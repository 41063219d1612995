// Texture: a picture by name and pixel size, as raw images and sprites show it, optionally with its pixels.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/math/Color.h"

namespace engine {

class Texture {
 public:
  Texture(std::string name, int width, int height) : _name(std::move(name)), _width(width), _height(height) {}
  /// A picture with its pixels, row by row from the bottom (width * height of them).
  Texture(std::string name, int width, int height, std::vector<Color> pixels)
      : _name(std::move(name)), _width(width), _height(height), _pixels(std::move(pixels)) {}

  const std::string& name() const { return _name; }
  int width() const { return _width; }
  int height() const { return _height; }
  /// The pixels; empty for a picture known only by name (the host draws those by name).
  const std::vector<Color>& GetPixels() const { return _pixels; }

 private:
  std::string _name;
  int _width;
  int _height;
  std::vector<Color> _pixels;
};

}  // namespace engine
