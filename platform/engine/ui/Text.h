// Text: a plain interface label: its text, colour and font size, which the host draws.
#pragma once

#include "platform/engine/ui/TextGraphic.h"

namespace engine::ui {

class Text : public TextGraphic {
 public:
  TOVAN_TYPE(Text, TextGraphic)

  Text() : TextGraphic(Color::black(), 14) {}
};

}  // namespace engine::ui
