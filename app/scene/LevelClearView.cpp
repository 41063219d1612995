/*
 * Holds for `holdSeconds` of unscaled time, then ends, toggling nothing.
 */
#include "app/scene/LevelClearView.h"

namespace Mobrix {

engine::Routine LevelClearView::Ie(std::vector<int> /*parameter*/) {
  co_await engine::WaitForSecondsRealtime{holdSeconds};
}

}  // namespace Mobrix
