// ShineEffect: a light band swept across an interface graphic; the system places the band and asks for a redraw,
// the host draws it.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace engine::ui {

class ShineEffect : public Behaviour {
 public:
  TOVAN_TYPE(ShineEffect, Behaviour)

  /// Where the band stands across the graphic: 0 at its start edge, 1 at its end edge.
  float location = 0.0f;

  /// The graphic is drawn again with the current band; the host reads the count to know.
  void SetVerticesDirty() { ++_redrawCount; }
  std::uint64_t redrawCount() const { return _redrawCount; }

 private:
  std::uint64_t _redrawCount = 0;
};

}  // namespace engine::ui
