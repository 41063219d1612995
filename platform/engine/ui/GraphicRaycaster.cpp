// GraphicRaycaster: the registry of raycasters and the hit test over one canvas's graphics.
#include "platform/engine/ui/GraphicRaycaster.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Statics.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace engine::ui {
namespace {

// Keeps the raycasters that are enabled in one shared registry and tests a screen point against
// the graphics of each one's canvas. OnEnable and OnDisable add and remove them, and the event
// system walks all() and lets each append its hits to one list. The canvas is looked up at each
// call, so nothing about it is cached here.
ComponentRegistry<GraphicRaycaster>& Raycasters() {
  static ComponentRegistry<GraphicRaycaster> raycasters;
  static StaticReset reset([] { Raycasters() = ComponentRegistry<GraphicRaycaster>(); });
  return raycasters;
}

}  // namespace

// Matched by the one Release in the destructor.
GraphicRaycaster::GraphicRaycaster() { Raycasters().Keep(); }

GraphicRaycaster::~GraphicRaycaster() {
  Raycasters().Remove(this);
  Raycasters().Release();
}

std::span<GraphicRaycaster* const> GraphicRaycaster::all() { return Raycasters().items(); }

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
  Canvas* own = canvas();
  return own ? own->eventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
  Canvas* own = canvas();
  if (!isActiveAndEnabled() || !own || !own->isActiveAndEnabled()) return;
  Camera* camera = own->eventCamera();
  bool needsCamera = own->rootCanvas()->renderMode == RenderMode::WorldSpace;
  // Only a world space canvas is skipped for want of a camera; the others go on with a null one,
  // which is tested as an overlay.
  if (needsCamera && !camera) return;
  if (camera && !camera->pixelRect().Contains(screenPoint)) return;
  int order = own->sortingCanvas()->sortingOrder;
  for (Graphic* graphic : own->GetComponentsInChildren<Graphic>()) {
    // The canvas comparison leaves out graphics of nested canvases, which the search through the
    // children also returns.
    if (!graphic->isActiveAndEnabled() || !graphic->raycastTarget || graphic->canvas() != own) continue;
    if (!graphic->Raycast(screenPoint, camera)) continue;
    if (!CanvasGroup::Over(graphic->gameObject()).blocksRaycasts) continue;
    RaycastResult hit;
    hit.gameObject = graphic->gameObject();
    hit.module = const_cast<GraphicRaycaster*>(this);
    hit.sortingOrder = order;
    hit.screenPosition = screenPoint;
    // The rectangle is dereferenced unchecked: Graphic::Raycast has already refused a graphic
    // without one, and an override must do the same. Without a world point the hit keeps its
    // default worldPosition.
    if (auto world =
            RectTransformUtility::ScreenPointToWorldPointInRectangle(*graphic->rectTransform(), screenPoint, camera)) {
      hit.worldPosition = *world;
    }
    results.push_back(std::move(hit));
  }
}

void GraphicRaycaster::OnEnable() { Raycasters().Add(this); }

void GraphicRaycaster::OnDisable() { Raycasters().Remove(this); }

}  // namespace engine::ui
