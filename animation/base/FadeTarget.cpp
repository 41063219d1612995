// FadeTarget: the lookup and the alpha.
#include "animation/base/FadeTarget.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tweens.h"

namespace tovan {

// All three components are kept, though reading, writing and fading use only the first one
// present. An object with both a canvas group and a graphic fades through the group, and its
// graphic's own alpha stays as it is.
void FadeTarget::Find(engine::GameObject& object) {
  _canvasGroup = object.GetComponent<engine::ui::CanvasGroup>();
  _graphic = object.GetComponent<engine::ui::Graphic>();
  _spriteRenderer = object.GetComponent<engine::SpriteRenderer>();
}

float FadeTarget::Alpha() const {
  if (_canvasGroup) return _canvasGroup->alpha();
  if (_graphic) return _graphic->color().a;
  if (_spriteRenderer) return _spriteRenderer->color.a;
  return 1.0f;
}

void FadeTarget::SetAlpha(float alpha) const {
  if (_canvasGroup) {
    _canvasGroup->SetAlpha(alpha);
  } else if (_graphic) {
    _graphic->SetAlpha(alpha);
  } else if (_spriteRenderer) {
    // The field is written in place, so red, green and blue keep their values.
    _spriteRenderer->color.a = alpha;
  }
}

tween::Tween FadeTarget::To(float alpha, float seconds) const {
  if (_canvasGroup) return tween::DOFade(_canvasGroup.Get(), alpha, seconds);
  if (_graphic) return tween::DOFade(_graphic.Get(), alpha, seconds);
  return tween::DOFade(_spriteRenderer.Get(), alpha, seconds);
}

// Unlike the methods above, this has no order of preference: it stops the tweens of each component
// found, including ones the fade itself would not pick.
void FadeTarget::Kill() const {
  if (_canvasGroup) tween::Kill(_canvasGroup.Get());
  if (_graphic) tween::Kill(_graphic.Get());
  if (_spriteRenderer) tween::Kill(_spriteRenderer.Get());
}

}  // namespace tovan
