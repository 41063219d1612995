// ColorUtility: reading and writing colours as html strings ("#FF8800", "red").
#pragma once

#include <string>
#include <string_view>

#include "platform/math/Color.h"

namespace engine {

class ColorUtility {
 public:
  /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits in either case; a missing alpha is opaque) or an
  /// html colour name such as "red", "orange" or "grey" (any case). Returns false and leaves `color` untouched when
  /// the text is neither.
  static bool TryParseHtmlString(std::string_view html, Color& color);
  /// "RRGGBB": upper-case hex without '#', channels clamped to 0..1 and rounded as Color32 does.
  static std::string ToHtmlStringRGB(Color color);
  /// "RRGGBBAA", as ToHtmlStringRGB with alpha.
  static std::string ToHtmlStringRGBA(Color color);
};

}  // namespace engine
