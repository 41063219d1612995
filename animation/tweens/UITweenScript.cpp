// UITweenScript: the steps.
#include "animation/tweens/UITweenScript.h"

#include <stdexcept>
#include <string>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Shortcuts.h"
#include "widgets/screen/IScreenSpace.h"

namespace tovan {
namespace {

// Plays a list of steps on one interface element. StartScript resets the image and launches Run,
// which awaits one Step after another and finally deactivates the object. A step waits its leading
// delay, starts its fade, then lasts as long as its move or stay plus the trailing delay.
engine::Vector3 At(engine::Vector2 position) { return {position.x, position.y, 0.0f}; }

}  // namespace

void UITweenScript::ResetScript() {
  // Without the flag the image keeps whatever alpha the last fade left.
  if (visibleOnReset && img) img->SetAlpha(1.0f);
}

void UITweenScript::StartScript() {
  ResetScript();
  StartCoroutine(Run());
}

engine::Routine UITweenScript::Run() {
  // A copy: the list may change while the run waits.
  const std::vector<TweenData> steps = data;
  for (const TweenData& step : steps) co_await Step(step);
  gameObject()->SetActive(false);
}

// Taken by value, so the routine owns its step across the waits.
engine::Routine UITweenScript::Step(TweenData step) {
  if (step.delayBefore > 0.0f) co_await engine::WaitForSeconds{step.delayBefore};
  switch (step.fade) {
    case TweenFade::NoFade:
      break;
    case TweenFade::FadeIn:
    case TweenFade::FadeOut:
      // Not awaited, so the fade runs alongside the move or stay of the same length.
      if (img) tween::DOFade(img.Get(), step.fade == TweenFade::FadeIn ? 1.0f : 0.0f, step.time);
      break;
    default:
      throw std::out_of_range("TweenData.fade " + std::to_string(static_cast<int>(step.fade)));
  }
  engine::Transform* self = transform();
  switch (step.tweenTarget) {
    case TweenTarget::WorldPosition:
      co_await tween::DOMove(self, At(step.position), step.time).WaitForCompletion();
      break;
    case TweenTarget::LocalPosition:
      co_await tween::DOLocalMove(self, At(step.position), step.time).WaitForCompletion();
      break;
    case TweenTarget::AddPosition:
      // The goal is fixed here, after the leading delay: from (10, 5) an offset of (0, 20) leads
      // to (10, 25), and z is kept.
      co_await tween::DOLocalMove(self, self->localPosition() + At(step.position), step.time).WaitForCompletion();
      break;
    case TweenTarget::ScreenPosition: {
      IScreenSpace* screens = IScreenSpace::Current();
      // A missing screen space and a null anchor both end as an empty Ref and are handled alike
      // below.
      engine::Ref<engine::ui::RectTransform> anchor(screens ? screens->GetPosition(step.screenPosition) : nullptr);
      if (anchor) {
        // The anchor's position is read once, so an anchor that moves during the flight is not
        // followed.
        co_await tween::DOMove(self, anchor->position(), step.time).WaitForCompletion();
        break;
      }
      // No anchor to fly to: the step keeps its place in the run and only lasts its time.
      engine::Debug::LogError("tovan : no screen anchor for " + engine::EnumName(step.screenPosition) + "; " +
                                  gameObject()->name() + " stays where it is",
                              gameObject());
      co_await engine::WaitForSeconds{step.time};
      break;
    }
    case TweenTarget::StayDoNothing:
      co_await engine::WaitForSeconds{step.time};
      break;
    default:
      throw std::out_of_range("TweenData.tweenTarget " + std::to_string(static_cast<int>(step.tweenTarget)));
  }
  if (step.delayAfter > 0.0f) co_await engine::WaitForSeconds{step.delayAfter};
}

}  // namespace tovan
