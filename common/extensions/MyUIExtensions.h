// MyUIExtensions: tweened fades of images and moves of transforms between grid cells.
#pragma once

#include <functional>

#include "common/grid/Point.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Ease.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Tween.h"

namespace tovan::MyUIExtensions {

/// Centres `rt` on `copyOf` with its size: pivot and anchors at the middle, the same size and a matching centre.
void CopySizeOf(engine::ui::RectTransform* rt, const engine::ui::RectTransform* copyOf);

/// Sets the image's alpha to 0, then fades it to 1 over `time` after `delay`.
tween::Tween FadeIn(engine::ui::Image* img, float time, float delay, std::function<void()> onComplete = {},
                    engine::Ease ease = engine::Ease::Linear);
/// Fades the image's alpha to 0 over `time` after `delay`.
tween::Tween FadeOut(engine::ui::Image* img, float time, float delay, std::function<void()> onComplete = {},
                     engine::Ease ease = engine::Ease::Linear);

// The moves last the x-y distance to the target in cells (Point::PointSize) times `speed`: seconds per cell.

/// Tweens the local position to the position of `to`.
tween::Tween MoveTo(engine::Transform* transform, const Point& to, float speed, float delay,
                    std::function<void()> onComplete = {}, engine::Ease ease = engine::Ease::Linear);
/// Puts the local position at `from`, then as above.
tween::Tween MoveTo(engine::Transform* transform, const Point& from, const Point& to, float speed, float delay,
                    std::function<void()> onComplete = {}, engine::Ease ease = engine::Ease::Linear);
/// As the first, with a scale tween to (scaleTo.x, scaleTo.y, 0) over the same time, without delay or ease.
tween::Tween MoveTo(engine::Transform* transform, const Point& to, engine::Vector2 scaleTo, float speed, float delay,
                    std::function<void()> onComplete = {}, engine::Ease ease = engine::Ease::Linear);
/// As the second, with that scale tween.
tween::Tween MoveTo(engine::Transform* transform, const Point& from, const Point& to, engine::Vector2 scaleTo,
                    float speed, float delay, std::function<void()> onComplete = {},
                    engine::Ease ease = engine::Ease::Linear);

}  // namespace tovan::MyUIExtensions
