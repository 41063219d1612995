// Image: a UI picture: its sprite by name and its colour, which the host draws.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/math/Color.h"

namespace engine::ui {

class Image : public Behaviour {
 public:
  TOVAN_TYPE(Image, Behaviour)

  const std::string& sprite() const { return _sprite; }
  void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
  Color color() const { return _color; }
  void SetColor(Color color) { _color = color; }

 private:
  std::string _sprite;
  Color _color = Color::white();
};

}  // namespace engine::ui
