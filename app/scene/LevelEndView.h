// LevelEndView: a banner of the play screen held for a moment at the end of a level, before the end popup; the win
// shows "Level clear!", a board lost to a crash "Level failed!".
#pragma once

#include <vector>

#include "animation/base/ObservableView.h"

namespace Mobrix {

class LevelEndView : public tovan::ObservableView {
 public:
  TOVAN_TYPE(LevelEndView, tovan::ObservableView)

  /// Real seconds the banner holds.
  float holdSeconds = 1.0f;

  /// Shows the banner for `holdSeconds`, then hides it: the lose finish runs this routine without the show.
  engine::Routine Ie(std::vector<int> parameter) override;
};

}  // namespace Mobrix
