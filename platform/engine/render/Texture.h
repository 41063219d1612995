// Texture: a picture by name and pixel size, as raw images show it.
#pragma once

#include <string>
#include <utility>

namespace engine {

class Texture {
 public:
  Texture(std::string name, int width, int height) : _name(std::move(name)), _width(width), _height(height) {}

  const std::string& name() const { return _name; }
  int width() const { return _width; }
  int height() const { return _height; }

 private:
  std::string _name;
  int _width;
  int _height;
};

}  // namespace engine
