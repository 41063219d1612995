// ShowingOnceScript: the once-ever show.
#include "animation/actions/ShowingOnceScript.h"

#include "animation/base/BaseRxAnimator.h"
#include "animation/bindable/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"

namespace tovan {

// Branches on a stored integer: nonzero hides the object and turns its toggles off, zero turns
// them on and plays the In animations.
void ShowingOnceScript::OnEnable() {
  if (engine::PlayerPrefs::GetInt(key, 0) != 0) {
    gameObject()->SetActive(false);
    TovanExtensions::OnChanged(binds, false);
  } else {
    TovanExtensions::OnChanged(binds, true);
    for (const auto& anim : anims) {
      if (anim) anim->Animator_In();
    }
  }
  // Written after the read above, so the first enable still sees 0; scripts with the same key
  // share one show.
  engine::PlayerPrefs::SetInt(key, 1);
}

}  // namespace tovan
