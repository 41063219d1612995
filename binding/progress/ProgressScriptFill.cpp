// The float progress members.
#include "binding/progress/ProgressScriptFill.h"

namespace tovan {

void ProgressScriptFill::Trigger(float value) {
  ProgressScript::Trigger(value);
  SetInstant(value);
}

void ProgressScriptFill::SetInstant(float value) {
  if (fillImg) fillImg->SetFillAmount(value);
}

void ProgressScriptAnchorPos::Trigger(float value) {
  ProgressScript::Trigger(value);
  // The value is kept before this test, so Last stays current even with no element to move.
  if (!rt) return;
  // From x 0 to x 200, a value of 0.25 places the element at x 50. The z of both ends is blended
  // too, then dropped.
  const engine::Vector3 at = engine::Vector3::Lerp(from, to, value);
  rt->SetAnchoredPosition(engine::Vector2(at.x, at.y));
}

void ProgressScriptAnchorPos::CopyFrom() {
  if (rt) from = engine::Vector3(rt->anchoredPosition().x, rt->anchoredPosition().y, 0.0f);
}

void ProgressScriptAnchorPos::CopyTo() {
  if (rt) to = engine::Vector3(rt->anchoredPosition().x, rt->anchoredPosition().y, 0.0f);
}

void ProgressScriptSize::Trigger(float value) {
  ProgressScript::Trigger(value);
  if (rectTransform) rectTransform->SetSizeDelta(engine::Vector2::Lerp(from, to, value));
}

void ProgressScriptFade::Trigger(float value) {
  ProgressScript::Trigger(value);
  // One blend serves both lists. With the default colours only alpha moves: 0.5 gives white at
  // half opacity.
  const engine::Color color = engine::Color::Lerp(colorOff, colorOn, value);
  for (const auto& image : target1) {
    if (image) image->SetColor(color);
  }
  for (const auto& renderer : target2) {
    if (renderer) renderer->color = color;
  }
}

void ProgressScriptTween::Trigger(float value) {
  ProgressScript::Trigger(value);
  Apply(value, to, toEuler, toScale);
}

void ProgressScriptTween::TriggerToggle(float value, bool reverse) {
  // Trigger does not forward, so this call is the one that takes a toggle step to `others`, in
  // both directions.
  ProgressScript::TriggerToggle(value, reverse);
  if (reverse) {
    // The way back still blends from the `from` ends: 0 lies at `from` and 1 at toReverse. With x
    // from 0 to a reverse end of 8, a value of 0.25 gives 2.
    Apply(value, toReverse, toEulerReverse, toScaleReverse);
  } else {
    Trigger(value);
  }
}

void ProgressScriptTween::Apply(float value, engine::Vector3 position, engine::Vector3 angles,
                                engine::Vector3 scaleTo) {
  // A part whose flag is off is never written, so something else can drive it.
  engine::Transform* own = transform();
  if (localPos) own->SetLocalPosition(engine::Vector3::Lerp(from, position, value));
  // Angles blend number by number, not along the shorter turn: from 350 to 10, halfway is 180.
  if (euler) own->SetLocalEulerAngles(engine::Vector3::Lerp(fromEuler, angles, value));
  if (scale) own->SetLocalScale(engine::Vector3::Lerp(fromScale, scaleTo, value));
}

void ProgressScriptTween::CopyFrom() { from = transform()->localPosition(); }

void ProgressScriptTween::CopyTo() { to = transform()->localPosition(); }

void ProgressFillMaterial::Register() {
  ProgressScript::Register();
  // Trigger uses this copy, so a later change of propertyName counts only once Register has run
  // again.
  _propertyId = propertyName;
}

void ProgressFillMaterial::Trigger(float value) {
  ProgressScript::Trigger(value);
  if (meshRenderer) meshRenderer->material().SetFloat(_propertyId, value);
}

}  // namespace tovan
