// From3DToCanvas: placement on the canvas and the delayed In.
#include "animation/effects/From3DToCanvas.h"

#include "animation/base/BaseRxAnimator.h"
#include "animation/tweens/InvokeScript.h"
#include "common/extensions/PositionExtensions.h"
#include "common/extensions/TimingExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "widgets/screen/IScreenSpace.h"

namespace tovan {

void From3DToCanvas::OnRent() {
  ParameterOnRentPoolItem::OnRent();
  // The timer holds a handle instead of a bare pointer, so a callback that finds the item
  // destroyed does nothing. Handing the wait to the rental's disposer keeps one rental's In from
  // firing in the next.
  RentalDisposer().Add(TovanExtensions::Timer(delayToAnimIn, [self = engine::Ref<From3DToCanvas>(this)] {
    if (!self) return;
    for (const engine::Ref<BaseRxAnimator>& animator : self->rxAnimators) {
      if (animator) animator->Animator_In();
    }
  }));
}

// Without a rectangle or a current screen root the item stays where it was. The offset is added
// after the conversion, so it is in canvas units, not world units.
void From3DToCanvas::SetPosFromWorld(engine::Vector3 worldPosition) {
  IScreenSpace* screens = IScreenSpace::Current();
  if (!rectTransform || !screens) return;
  rectTransform->SetAnchoredPosition(screens->WorldObjectScreenPosition(worldPosition) + offset);
}

// Positions count from the canvas centre: on a 1000 x 600 canvas, viewport (0.75, 0.5) gives (250,
// 0) before the offset.
void From3DToCanvas::UpdatePos(const engine::Camera* camera, engine::Vector3 worldPosition,
                               engine::Vector2 canvasSize) {
  if (!rectTransform || !camera) return;
  rectTransform->SetAnchoredPosition(TovanExtensions::WorldToAnchorPos(camera, worldPosition, canvasSize) + offset);
}

// Runs the scripts in list order and skips empty entries; OnRent does not start them.
void From3DToCanvas::InvokeStartScripts() {
  for (const engine::Ref<InvokeScript>& script : startScripts) {
    if (script) script->StartScript();
  }
}

void From3DToCanvas::Test() {
  // The size comes from the canvas object's own rectangle. An empty cam is caught inside
  // UpdatePos.
  const auto* canvasRect = canvas ? canvas->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!target3D || !canvasRect) return;
  UpdatePos(cam.Get(), target3D->position(), canvasRect->rect().size());
}

void From3DToCanvas::TestRuntime() {
  if (target3D) SetPosFromWorld(target3D->position());
}

}  // namespace tovan
