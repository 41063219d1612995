// CanvasScaler: the scale factor from the screen and the reference resolution.
#include "platform/engine/ui/CanvasScaler.h"

#include "platform/engine/ui/Canvas.h"

namespace engine::ui {

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
  _scaleMode = mode;
  PlaceCanvas();
}

void CanvasScaler::SetScaleFactor(float factor) {
  _scaleFactor = factor;
  PlaceCanvas();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  _referenceResolution = resolution;
  PlaceCanvas();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
  _matchMode = mode;
  PlaceCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  _match = Mathf::Clamp01(match);
  PlaceCanvas();
}

float CanvasScaler::ScaleFactorFor(Vector2 pixels) const {
  // A factor of 0 or less counts as 1, so the canvas never divides its size by it.
  if (_scaleMode == ScaleMode::ConstantPixelSize) return _scaleFactor > 0.0f ? _scaleFactor : 1.0f;
  // Keeps zero out of the divisions and the logarithms below.
  if (pixels.x <= 0.0f || pixels.y <= 0.0f || _referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f) {
    return 1.0f;
  }
  // For 1600 by 600 pixels against 800 by 600 the scales are 2 and 1: Expand gives 1, Shrink 2,
  // and a match of 0.5 gives about 1.41.
  float byWidth = pixels.x / _referenceResolution.x;
  float byHeight = pixels.y / _referenceResolution.y;
  switch (_matchMode) {
    case ScreenMatchMode::MatchWidthOrHeight:
      // Blended in log space, so that a match of 0.5 treats doubling the width like doubling the height.
      return Mathf::Pow(2.0f, Mathf::Lerp(Mathf::Log(byWidth, 2.0f), Mathf::Log(byHeight, 2.0f), _match));
    case ScreenMatchMode::Expand:
      return Mathf::Min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
      return Mathf::Max(byWidth, byHeight);
  }
  return 1.0f;
}

void CanvasScaler::OnEnable() { PlaceCanvas(); }
// The canvas ignores a scaler that is not active and enabled, so switching it off changes the
// factor too.
void CanvasScaler::OnDisable() { PlaceCanvas(); }

void CanvasScaler::PlaceCanvas() {
  // Does nothing on an object without a canvas; UpdatePlacement itself passes over nested and
  // world canvases.
  if (auto* canvas = GetComponent<Canvas>()) canvas->UpdatePlacement();
}

}  // namespace engine::ui
