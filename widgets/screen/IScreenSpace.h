// IScreenSpace: what the widgets, animators and bindings ask of the screen root: its camera and canvas scaler, and
// the named places that things fly to. The screen root implements it and installs the lookup; these layers need not
// know the screens.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "widgets/screen/LocationEnum.h"
#include "widgets/screen/ScreenEnum.h"

namespace engine {
class Camera;
}

namespace engine::ui {
class CanvasScaler;
class RectTransform;
}  // namespace engine::ui

namespace tovan {

class LocationManager;

class IScreenSpace {
 public:
  /// The camera whose viewport maps world points onto the canvas.
  virtual engine::Camera* PlayerCamera() const = 0;
  /// The scaler that the screens' own aspect adjusters set.
  virtual engine::ui::CanvasScaler* RootCanvasScaler() const = 0;
  /// The anchors of the highest popup level whose current popup has them, else the current screen's.
  virtual LocationManager* GetLocationManager() const = 0;
  /// The anchor from GetLocationManager, else from the current screen's anchors; none without either.
  virtual engine::ui::RectTransform* GetLocation(LocationEnum key) const = 0;
  /// Coin gives none; another value is a std::out_of_range.
  virtual engine::ui::RectTransform* GetPosition(ScreenPosition screenPosition) const = 0;
  /// Reads the canvas rectangle's size.
  virtual void UpdateSize() = 0;
  /// The canvas-centred position of a world point.
  virtual engine::Vector2 WorldObjectScreenPosition(engine::Vector3 worldPosition) const = 0;

  /// How Current finds the scene's screen root; the screen root installs it.
  using Lookup = IScreenSpace* (*)();
  static void SetLookup(Lookup lookup);
  /// The scene's screen root; none before a screen root exists or when the scene has none.
  static IScreenSpace* Current();

 protected:
  ~IScreenSpace() = default;
};

}  // namespace tovan
