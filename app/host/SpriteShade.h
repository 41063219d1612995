// SpriteShade: the colour the host gives a sprite it cannot show, so that different sprites look different.
#pragma once

#include <string_view>

#include "platform/math/Color.h"

namespace tovan::host {

/// A pale colour from the name (white without one); the drawn colour is the tint times this shade.
engine::Color SpriteShade(std::string_view spriteName);

}  // namespace tovan::host
