// RxFadeMesh: the colour property of the renderer's own material.
#include "animation/tweens/RxFadeMesh.h"

#include "common/extensions/ValueExtensions.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/MeshRenderer.h"

namespace tovan {

void RxFadeMesh::Register() {
  BaseTweenScript::Register();
  if (!meshRenderer) {
    engine::Debug::LogError("tovan : RxFadeMesh on " + gameObject()->name() + " has no mesh renderer to fade",
                            gameObject());
    return;
  }
  // Read once, before any fade has written to the material, and used as the base of every later
  // fade and reset. Without a renderer `startColor` keeps its earlier value.
  startColor = meshRenderer->material().GetColor(colorName);
}

void RxFadeMesh::SetColor(engine::Color color) {
  if (meshRenderer) meshRenderer->material().SetColor(colorName, color);
}

void RxFadeMesh::SetColor() { SetColor(engine::Color(0.0f, 1.0f, 0.0f, 1.0f)); }

// The base call has to come first: it registers the script if needed, which fills `startColor`.
// Each step fades from that stored colour, not the current one, so repeated runs do not add up.
void RxFadeMesh::Tween() {
  BaseTweenScript::Tween();
  NumberTween(from, to, time, delay, [this](float alpha) { SetColor(TovanExtensions::Fade(startColor, alpha)); });
}

void RxFadeMesh::ResetTween() {
  BaseTweenScript::ResetTween();
  SetColor(startColor);
}

}  // namespace tovan
