// Canvas: the root of a tree of interface elements: how it is placed (over the screen, before a camera, or in the
// world) and in which order it draws and catches the pointer.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/render/Camera.h"
#include "platform/math/Vector2.h"

namespace engine::ui {

class CanvasScaler;
class RectTransform;

enum class RenderMode {
  /// Over everything, one canvas unit per pixel at scale factor 1.
  ScreenSpaceOverlay = 0,
  /// Filling the view of `worldCamera` at `planeDistance`; without a camera it is placed like an overlay.
  ScreenSpaceCamera = 1,
  /// Placed in the world like any object; the pointer reaches it through `worldCamera` or the main camera.
  WorldSpace = 2,
};

/// A root canvas in screen space drives its own RectTransform: anchors and pivot (0.5 for the pivot), a size of the
/// screen in canvas units (pixels divided by the scale factor), and a world placement that puts the screen's
/// pixels on it. It does so when enabled, every frame, when its scaler changes and on ForceUpdateCanvases.
/// Nested canvases and world canvases are laid out like any element.
class Canvas : public Behaviour {
 public:
  TOVAN_TYPE(Canvas, Behaviour)

  Canvas();
  ~Canvas() override;

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  /// World units in front of `worldCamera` (ScreenSpaceCamera).
  float planeDistance = 100.0f;
  /// A nested canvas sorts by its own `sortingOrder` instead of drawing within its parent's order.
  bool overrideSorting = false;
  /// The sorting layer by name; orders compare within a layer.
  std::string sortingLayerName = "Default";
  /// Higher orders draw, and catch the pointer, in front.
  int sortingOrder = 0;

  /// The nearest enabled canvas on `object` or its ancestors, or nullptr.
  static Canvas* Of(const GameObject* object);
  /// The enabled canvases on active objects, in creation order (for the host to draw).
  static std::span<Canvas* const> allCanvases();
  /// Places every enabled root canvas now.
  static void ForceUpdateCanvases();

  /// No enabled canvas above this one.
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  /// The canvas whose order this one draws with: the nearest that is a root or overrides sorting.
  const Canvas* sortingCanvas() const;
  /// Pixels per canvas unit: the root's scaler's factor in screen space, 1 without a scaler or in the world.
  float scaleFactor() const;
  /// The pixels a screen-space root covers: the camera's pixel rectangle before a camera, else the screen.
  Vector2 pixelSize() const;
  /// The camera through which the pointer reaches this canvas: none for an overlay.
  Camera* eventCamera() const;
  /// Drives a screen-space root's RectTransform from the screen and the scaler; does nothing for other canvases.
  void UpdatePlacement();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  /// What this canvas finds above itself, kept until the world's hierarchy changes: every frame reads it, and
  /// walking up the parents for it each time costs more than the placement itself.
  struct Lineage {
    std::uint64_t version = 0;
    Canvas* root = nullptr;
    Ref<CanvasScaler> rootScaler;
  };
  const Lineage& lineage() const;

  void PlaceOverScreen(RectTransform& root, Vector2 size, float scale);
  void PlaceBeforeCamera(RectTransform& root, const Camera& camera, Vector2 size);

  mutable Lineage _lineage;
};

}  // namespace engine::ui
