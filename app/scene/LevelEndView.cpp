/*
 * Shows its object, waits in unscaled time, then hides it.
 */
#include "app/scene/LevelEndView.h"

#include "platform/engine/GameObject.h"

namespace Mobrix {

engine::Routine LevelEndView::Ie(std::vector<int> /*parameter*/) {
  engine::Ref<LevelEndView> self(this);
  gameObject()->SetActive(true);
  co_await engine::WaitForSecondsRealtime{holdSeconds};
  // The view may be gone after the wait.
  if (self) gameObject()->SetActive(false);
}

}  // namespace Mobrix
