// CanvasScaler: how many pixels a canvas unit is on a root canvas, so that layouts made for one screen fit others.
#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vector2.h"

namespace engine::ui {

enum class ScaleMode {
  /// A fixed scale factor.
  ConstantPixelSize = 0,
  /// Scaled from the reference resolution to the screen.
  ScaleWithScreenSize = 1,
};

enum class ScreenMatchMode {
  /// Blends the width's scale and the height's scale by `matchWidthOrHeight`, geometrically.
  MatchWidthOrHeight = 0,
  /// The smaller of the two scales: the whole reference area stays visible.
  Expand = 1,
  /// The larger of the two: the reference area fills the screen.
  Shrink = 2,
};

/// Sits on the canvas's object; every change places the canvas again at once.
class CanvasScaler : public Behaviour {
 public:
  TOVAN_TYPE(CanvasScaler, Behaviour)

  ScaleMode uiScaleMode() const { return _scaleMode; }
  void SetUiScaleMode(ScaleMode mode);
  /// The factor of ConstantPixelSize.
  float scaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float factor);
  /// The screen size in pixels the layout was made for.
  Vector2 referenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vector2 resolution);
  ScreenMatchMode screenMatchMode() const { return _matchMode; }
  void SetScreenMatchMode(ScreenMatchMode mode);
  /// 0 follows the width, 1 the height; clamped to 0..1.
  float matchWidthOrHeight() const { return _match; }
  void SetMatchWidthOrHeight(float match);
  /// Sprite pixels per unit that show one sprite pixel per canvas unit (SetNativeSize).
  float referencePixelsPerUnit = 100.0f;

  /// The canvas's scale factor for a canvas covering `pixels`; a degenerate size or reference gives 1.
  float ScaleFactorFor(Vector2 pixels) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlaceCanvas();

  ScaleMode _scaleMode = ScaleMode::ConstantPixelSize;
  float _scaleFactor = 1.0f;
  Vector2 _referenceResolution{800.0f, 600.0f};
  ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
  float _match = 0.0f;
};

}  // namespace engine::ui
