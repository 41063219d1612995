// LevelClearView: the play screen's win finish: a "Level clear" banner held for a moment before the win popup.
#pragma once

#include <vector>

#include "animation/base/ObservableView.h"

namespace Mobrix {

class LevelClearView : public tovan::ObservableView {
 public:
  TOVAN_TYPE(LevelClearView, tovan::ObservableView)

  /// Real seconds the banner holds.
  float holdSeconds = 1.0f;

  engine::Routine Ie(std::vector<int> parameter) override;
};

}  // namespace Mobrix
