// UITweenScript: a scripted run of moves, waits and fades for an interface element (the pooled views that fly from
// the world to the canvas start one when rented); at the end the element hides, which frees a pooled view.
#pragma once

#include <vector>

#include "animation/tweens/InvokeScript.h"
#include "platform/core/EnumTable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/Vector2.h"
#include "widgets/screen/ScreenEnum.h"

namespace engine::ui {
class Image;
}

namespace tovan {

TOVAN_ENUM(TweenTarget, int, WorldPosition = 0, LocalPosition = 1, AddPosition = 2, ScreenPosition = 3,
           StayDoNothing = 4)
TOVAN_ENUM(TweenFade, int, NoFade = 0, FadeIn = 1, FadeOut = 2)

/// One step of the run.
struct TweenData {
  tovan::TweenTarget tweenTarget = tovan::TweenTarget::WorldPosition;
  /// The screen anchor of a ScreenPosition step.
  tovan::ScreenPosition screenPosition = tovan::ScreenPosition::Coin;
  /// The point (z = 0), or the offset of an AddPosition step.
  engine::Vector2 position;
  /// Seconds of the move, the stay and the fade.
  float time = 0.0f;
  /// Seconds of game time before and after the step.
  float delayBefore = 0.0f;
  float delayAfter = 0.0f;
  tovan::TweenFade fade = tovan::TweenFade::NoFade;
};

class UITweenScript : public InvokeScript {
 public:
  TOVAN_TYPE(UITweenScript, InvokeScript)

  std::vector<TweenData> data;
  /// Faded by the steps; optional.
  engine::Ref<engine::ui::Image> img;
  /// The reset makes `img` opaque.
  bool visibleOnReset = false;

  void ResetScript() override;
  /// The reset, then the steps in order as a routine of this object (ended by a disable); when they are done the
  /// object is deactivated.
  void StartScript() override;

 private:
  engine::Routine Run();
  engine::Routine Step(TweenData step);
};

}  // namespace tovan
