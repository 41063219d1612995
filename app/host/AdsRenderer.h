// AdsRenderer: what the simulated ad SDK puts on a phone's screen, drawn over the game in the window: a strip at the
// bottom for each shown banner, and a labelled overlay over everything while a full-screen ad is in front.
#pragma once

#include "app/host/Painter.h"
#include "app/host/TextPainter.h"

namespace tovan::host {

class AdsRenderer {
 public:
  static constexpr engine::Color kBannerColor{0.15f, 0.35f, 0.75f, 1.0f};
  static constexpr engine::Color kOverlayColor{0.05f, 0.05f, 0.1f, 1.0f};
  static constexpr engine::Color kLabelColor{1.0f, 1.0f, 1.0f, 1.0f};

  explicit AdsRenderer(Painter& painter) : _painter(painter), _text(painter) {}

  void Draw();

 private:
  void Box(engine::Rect box, engine::Color color);

  Painter& _painter;
  TextPainter _text;
};

}  // namespace tovan::host
