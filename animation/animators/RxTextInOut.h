// RxTextInOut: a text that comes with its own in and out animations: a caller sets the message, then plays the
// holder's animators in, out, or in then out, as one unit.
#pragma once

#include <string>
#include <vector>

#include "animation/animators/LoadComponentScript.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class RichTextLabel;
}

namespace tovan {

class BaseMyCustomFontText;
class BaseRxAnimator;

class RxTextInOut : public LoadComponentScript {
 public:
  TOVAN_TYPE(RxTextInOut, LoadComponentScript)

  /// Played together, in order.
  std::vector<engine::Ref<BaseRxAnimator>> anims;
  /// Either text may be missing.
  engine::Ref<engine::ui::RichTextLabel> text;
  engine::Ref<BaseMyCustomFontText> customFontText;

  /// The base's renaming, then the two texts of this object.
  void Load() override;
  /// `mess` on each text present; the holder, for a play call to follow.
  RxTextInOut& SetText(const std::string& mess);
  /// Activates the holder, then every animator's In.
  void AnimIn();
  /// Every animator's Out; the holder stays active.
  void AnimOut();
  /// Every animator's In-then-Out; the holder is not activated.
  void AnimInThenOut();

 private:
  /// `phase` on every animator present, in order.
  void Play(void (BaseRxAnimator::*phase)());
};

}  // namespace tovan
