// Text: a UI label: its text, colour and font size, which the host draws.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/math/Color.h"

namespace engine::ui {

class Text : public Behaviour {
 public:
  TOVAN_TYPE(Text, Behaviour)

  const std::string& text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  Color color() const { return _color; }
  void SetColor(Color color) { _color = color; }
  int fontSize() const { return _fontSize; }
  void SetFontSize(int size) { _fontSize = size; }

 private:
  std::string _text;
  Color _color = Color::black();
  int _fontSize = 14;
};

}  // namespace engine::ui
