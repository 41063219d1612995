// AspectRatioFitter: the size that keeps the ratio.
#include "platform/engine/ui/AspectRatioFitter.h"

#include "platform/engine/ui/RectTransform.h"

namespace engine::ui {

void AspectRatioFitter::ApplyLayout() {
  RectTransform* own = RectTransform::Of(this);
  // The ratio test also guards the divisions below.
  if (!own || !isActiveAndEnabled() || aspectRatio <= 0.0f) return;
  switch (aspectMode) {
    case AspectMode::None:
      return;
    case AspectMode::WidthControlsHeight:
      // A width of 200 at a ratio of 2 gives a height of 100.
      own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, own->rect().width / aspectRatio);
      return;
    case AspectMode::HeightControlsWidth:
      own->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, own->rect().height * aspectRatio);
      return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      auto* up = dynamic_cast<RectTransform*>(own->parent());
      Vector2 room = up ? up->rect().size() : Vector2::zero();
      // Fitting is limited by the narrower side of the parent, covering by the wider one.
      bool widthLimits = (room.y * aspectRatio < room.x) != (aspectMode == AspectMode::FitInParent);
      // In a 400 by 200 parent with ratio 1, fitting takes the height and gives 200 by 200;
      // covering takes the width and gives 400 by 400.
      Vector2 size = widthLimits ? Vector2(room.x, room.x / aspectRatio) : Vector2(room.y * aspectRatio, room.y);
      own->SetAnchorMin(Vector2::zero());
      own->SetAnchorMax(Vector2::one());
      own->SetAnchoredPosition(Vector2::zero());
      // The anchors span the parent, so the delta is the difference from its size: 200 - 400 =
      // -200 across in the fitted example.
      own->SetSizeDelta(size - room);
      return;
    }
  }
}

}  // namespace engine::ui
