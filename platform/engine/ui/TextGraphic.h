// TextGraphic: what the two kinds of interface text share: the text, its size and its place in the rectangle.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Format.h"
#include "platform/engine/ui/Font.h"
#include "platform/engine/ui/Graphic.h"

namespace engine::ui {

/// Where text (or, for layout groups, the children) sits in a rectangle.
enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

/// Holds the text as given; formatting is the caller's, or engine::Format's through the format overload.
class TextGraphic : public Graphic {
 public:
  TOVAN_TYPE(TextGraphic, Graphic)

  const std::string& text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  /// Sets the text to `format` (composite format, "{0:D4}") applied to the arguments.
  template <class First, class... Rest>
  void SetText(std::string_view format, const First& first, const Rest&... rest) {
    _text = Format(format, first, rest...);
  }
  /// None: the host's default face.
  const std::shared_ptr<const Font>& font() const { return _font; }
  void SetFont(std::shared_ptr<const Font> font) { _font = std::move(font); }
  int fontSize() const { return _fontSize; }
  void SetFontSize(int size) { _fontSize = size; }
  TextAnchor alignment() const { return _alignment; }
  void SetAlignment(TextAnchor alignment) { _alignment = alignment; }

 protected:
  TextGraphic(Color color, int fontSize) : Graphic(color), _fontSize(fontSize) {}

 private:
  std::string _text;
  std::shared_ptr<const Font> _font;
  int _fontSize;
  TextAnchor _alignment = TextAnchor::UpperLeft;
};

}  // namespace engine::ui
