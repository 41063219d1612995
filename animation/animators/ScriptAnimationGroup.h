// ScriptAnimationGroup: a small timeline without tweens: a clock that runs while the group is enabled and loops
// after its longest item, and items whose look (shown or hidden, position, scale, alpha) is a pure function of
// that clock, so the group can jump, loop or restart with nothing to unwind.
#pragma once

#include <vector>

#include "animation/base/FadeTarget.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Disposable.h"

namespace engine::ui {
class RectTransform;
}

namespace tovan {

/// One object of a group. Times are seconds on the item's own time: the group's clock minus Delay.
class ScriptAnimationItem : public BaseFrameworkView {
 public:
  TOVAN_TYPE(ScriptAnimationItem, BaseFrameworkView)

  float Delay = 0.0f;
  /// The object is shown from ActiveDelay until ActiveTime (a time, not a length).
  float ActiveDelay = 0.0f;
  float ActiveTime = 999.0f;
  /// The anchored position of an interface object, else the local position.
  bool Move = false;
  engine::Vector3 StartMove{1.0f, 1.0f, 1.0f};
  engine::Vector3 EndMove{1.0f, 1.0f, 1.0f};
  float MoveDelay = 0.0f;
  float MoveTime = 1.0f;
  /// Only lengthens the group's loop.
  float MoveDelayAfter = 0.0f;
  bool Scale = false;
  engine::Vector3 StartScale{1.0f, 1.0f, 1.0f};
  engine::Vector3 EndScale{1.0f, 1.0f, 1.0f};
  float ScaleDelay = 0.0f;
  float ScaleTime = 1.0f;
  float ScaleDelayAfter = 0.0f;
  /// The canvas group's alpha, else the graphic's or sprite's colour alpha.
  bool Fade = false;
  float StartFade = 1.0f;
  float EndFade = 0.0f;
  float FadeDelay = 0.0f;
  float FadeTime = 1.0f;
  float FadeAfter = 0.0f;

  /// The longest channel (delay + time + after) plus Delay; the active window does not count.
  float GetLargestTime() const;
  /// The look at group time `time`.
  void OnChanged(float time);
  /// Nothing without a fade target.
  void applyAlpha(float a);

 protected:
  void Register() override;

 private:
  engine::Ref<engine::ui::RectTransform> _rectTransform;
  FadeTarget _fade;
};

class ScriptAnimationGroup : public engine::Behaviour {
 public:
  TOVAN_TYPE(ScriptAnimationGroup, engine::Behaviour)

  std::vector<engine::Ref<ScriptAnimationItem>> Items;
  /// Run the clock while enabled.
  bool IdleOnEnable = true;
  /// Seconds of game time since the group was enabled, wrapped into (0, loop length].
  float t = 0.0f;
  /// The per-frame subscription.
  rx::Disposable idle;

 protected:
  /// Without items there is no loop length: it logs and runs no clock.
  void OnEnable() override;
  /// Stops the clock and puts it back to 0.
  void OnDisable() override;

 private:
  void Tick(float maxTime);
};

}  // namespace tovan
