// RichTextLabel: an interface label whose text may carry markup tags ("<b>", "<color=#f00>"), drawn by the host.
#pragma once

#include <string>

#include "platform/engine/ui/TextGraphic.h"

namespace engine::ui {

class RichTextLabel : public TextGraphic {
 public:
  TOVAN_TYPE(RichTextLabel, TextGraphic)

  RichTextLabel() : TextGraphic(Color::white(), 36) {}

  /// Tags are markup; off, they are shown as typed.
  bool richText = true;

  /// The text as shown: with `richText`, every "<...>" tag removed. A tag opens with a letter, "/" or "#" after
  /// the "<" and closes at the next ">"; anything else ("3 < 5", a "<" never closed) is text.
  std::string parsedText() const;
};

}  // namespace engine::ui
