// NavigationLocation: one step of a guide: the control the player must tap, drawn above the rest of the interface
// while it is highlighted.
#pragma once

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"

namespace engine::ui {
class Button;
class Canvas;
class GraphicRaycaster;
}  // namespace engine::ui

namespace tovan {

class NavigationLocation : public BaseFrameworkView {
 public:
  TOVAN_TYPE(NavigationLocation, BaseFrameworkView)

  /// The highlighted step's canvas sorts above the interface on this layer and order.
  static constexpr const char* kOverlayLayer = "Overlay";
  static constexpr int kOverlayOrder = 101;

  /// The guide id this step belongs to.
  int navigationEnum = 0;
  /// Its place in the guide, from 0.
  int step = 0;
  /// The last step of its guide.
  bool isFinish = false;
  /// Added to the indicator's anchored position.
  engine::Vector2 positionAdjust;
  engine::Ref<engine::ui::Button> button;

  /// With true, the step's object gets its own overlay canvas and raycaster so it draws on top and takes taps; with
  /// false, both go.
  void Activate(bool active);
  engine::ui::Canvas* OverlayCanvas() const { return _canvas.Get(); }
  engine::ui::GraphicRaycaster* OverlayRaycaster() const { return _graphicRayCaster.Get(); }

 protected:
  /// A tap unhighlights the step and tells the manager.
  void Start() override;

 private:
  engine::Ref<engine::ui::Canvas> _canvas;
  engine::Ref<engine::ui::GraphicRaycaster> _graphicRayCaster;
};

}  // namespace tovan
