// CheckCollisionView: an empty pooled board view, a marker that collision checks find.
#pragma once

#include "game/puzzle/CurrentGameView.h"

namespace Mobrix {

class CheckCollisionView : public CurrentGameView {
 public:
  TOVAN_TYPE(CheckCollisionView, CurrentGameView)
};

}  // namespace Mobrix
