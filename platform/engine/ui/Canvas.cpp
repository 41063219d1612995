// Canvas: finding canvases, the sorting and scale they pass down, and the placement of screen-space roots.
#include "platform/engine/ui/Canvas.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Statics.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Quaternion.h"

namespace engine::ui {
namespace {

// The registry is built on the first call, so it exists before any canvas uses it. The reset swaps
// in an empty one.
ComponentRegistry<Canvas>& Canvases() {
  static ComponentRegistry<Canvas> canvases;
  static StaticReset reset([] { Canvases() = ComponentRegistry<Canvas>(); });
  return canvases;
}

// Disabled canvases are passed over, so Of goes on to the ancestors when an object has only those.
Canvas* EnabledCanvasOn(const GameObject* object) {
  for (auto& component : object->components()) {
    auto* canvas = dynamic_cast<Canvas*>(component.get());
    if (canvas && canvas->isActiveAndEnabled()) return canvas;
  }
  return nullptr;
}

// A zero divisor gives 0, which keeps infinities and NaN out of the local scale under a parent
// flattened to scale 0.
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

/// Sets the world scale to `scale` on every axis under whatever parent the canvas has.
void SetWorldScale(Transform& target, float scale) {
  Transform* up = target.parent();
  Vector3 parentScale = up ? up->lossyScale() : Vector3::one();
  // A world scale of 2 under a parent scale of 4 needs a local scale of 0.5.
  target.SetLocalScale(
      Vector3(SafeDivide(scale, parentScale.x), SafeDivide(scale, parentScale.y), SafeDivide(scale, parentScale.z)));
}

// Both anchors sit on one point, so the size delta is the size itself, whatever rectangle the
// parent has.
void DriveRootRectangle(RectTransform& root, Vector2 size) {
  root.SetAnchorMin(Vector2::zero());
  root.SetAnchorMax(Vector2::zero());
  root.SetPivot(Vector2(0.5f, 0.5f));
  root.SetSizeDelta(size);
}

}  // namespace

// Keep is paired with the Release in the destructor, once for each canvas.
Canvas::Canvas() { Canvases().Keep(); }

Canvas::~Canvas() {
  // Repeats the removal of OnDisable, so that no pointer to a destroyed canvas stays behind even
  // if it was never disabled.
  Canvases().Remove(this);
  Canvases().Release();
}

Canvas* Canvas::Of(const GameObject* object) {
  for (const GameObject* at = object; at; at = at->parent()) {
    if (Canvas* canvas = EnabledCanvasOn(at)) return canvas;
  }
  return nullptr;
}

std::span<Canvas* const> Canvas::allCanvases() { return Canvases().items(); }

void Canvas::ForceUpdateCanvases() {
  for (Canvas* canvas : Canvases().items()) canvas->UpdatePlacement();
}

const Canvas::Lineage& Canvas::lineage() const {
  const std::uint64_t version = World::Current().hierarchyVersion();
  // The cached root and scaler hold only while this version stands still, so a change to the chain
  // of enabled canvases must move it.
  if (_lineage.version == version) return _lineage;
  _lineage.version = version;
  const Canvas* root = this;
  // The search goes on from the parent object; starting at the canvas's own object would find the
  // same canvas again and never end.
  while (GameObject* up = root->gameObject()->parent()) {
    Canvas* above = Of(up);
    if (!above) break;
    root = above;
  }
  _lineage.root = const_cast<Canvas*>(root);
  _lineage.rootScaler = Ref<CanvasScaler>(root->GetComponent<CanvasScaler>());
  return _lineage;
}

bool Canvas::isRootCanvas() const { return lineage().root == this; }

Canvas* Canvas::rootCanvas() const { return lineage().root; }

// Walks up on each call, as `overrideSorting` is a plain field that can change without the
// hierarchy changing. With a root, a nested canvas that overrides and a plain one inside that, the
// innermost gets the middle one.
const Canvas* Canvas::sortingCanvas() const {
  const Canvas* at = this;
  while (!at->overrideSorting) {
    GameObject* up = at->gameObject()->parent();
    Canvas* above = up ? Of(up) : nullptr;
    if (!above) break;
    at = above;
  }
  return at;
}

float Canvas::scaleFactor() const {
  const Lineage& found = lineage();
  if (found.root->renderMode == RenderMode::WorldSpace) return 1.0f;
  CanvasScaler* scaler = found.rootScaler.Get();
  // The cache may hold a disabled scaler, so its state is tested on each call.
  return scaler && scaler->isActiveAndEnabled() ? scaler->ScaleFactorFor(found.root->pixelSize()) : 1.0f;
}

// Asks the root, so a nested canvas reports the same pixels as its root. A camera-space root
// without a camera falls back to the screen.
Vector2 Canvas::pixelSize() const {
  const Canvas* root = rootCanvas();
  Camera* camera = root->renderMode == RenderMode::ScreenSpaceCamera ? root->worldCamera.Get() : nullptr;
  if (camera) return Vector2(static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()));
  return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  switch (root->renderMode) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return root->worldCamera.Get();
    case RenderMode::WorldSpace:
      return root->worldCamera ? root->worldCamera.Get() : Camera::main();
  }
  return nullptr;
}

void Canvas::UpdatePlacement() {
  if (!isActiveAndEnabled() || renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
  RectTransform* root = RectTransform::Of(this);
  if (!root) return;
  float scale = scaleFactor();
  // A screen of 1920 by 1080 at scale 2 gives a canvas of 960 by 540 units. The fallback to 1
  // prevents a division by zero.
  Vector2 size = pixelSize() / (scale > 0.0f ? scale : 1.0f);
  DriveRootRectangle(*root, size);
  // A missing camera leads to the overlay placement, in line with the screen size that pixelSize
  // returned.
  Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
  if (camera) {
    PlaceBeforeCamera(*root, *camera, size);
  } else {
    PlaceOverScreen(*root, size, scale);
  }
}

void Canvas::PlaceOverScreen(RectTransform& root, Vector2 size, float scale) {
  // World units are pixels: the canvas's centre at the screen's centre, one canvas unit `scale` pixels wide.
  root.SetPosition(Vector3(size.x * scale * 0.5f, size.y * scale * 0.5f, 0.0f));
  root.SetRotation(Quaternion::identity());
  SetWorldScale(root, scale);
}

void Canvas::PlaceBeforeCamera(RectTransform& root, const Camera& camera, Vector2 size) {
  // Centred on the view at `planeDistance`, facing the camera, scaled so that its height fills the view there.
  Transform* eye = camera.transform();
  // An orthographic size is half the view's height. In perspective, a field of view of 90 degrees
  // at distance 100 gives 2 * 100 * tan(45°) = 200.
  float viewHeight = camera.orthographic
                         ? 2.0f * camera.orthographicSize
                         : 2.0f * planeDistance * Mathf::Tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
  root.SetPosition(eye->position() + eye->forward() * planeDistance);
  root.SetRotation(eye->rotation());
  // A view 200 high and a canvas 1000 units high give 0.2 world units per canvas unit. The width
  // follows from the camera's pixel proportions.
  SetWorldScale(root, SafeDivide(viewHeight, size.y));
}

void Canvas::OnEnable() {
  Canvases().Add(this);
  UpdatePlacement();
}

void Canvas::OnDisable() { Canvases().Remove(this); }

// Placing every frame picks up a new screen size, a moved camera and changes to the public fields,
// none of which call the canvas.
void Canvas::Update() { UpdatePlacement(); }

}  // namespace engine::ui
