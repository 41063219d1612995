// RectExtensions: TovanExtensions' helpers on UI rectangles: parenting with a stretch over the parent, and turning
// a rectangle into a line between two points.
#pragma once

#include "common/grid/Point.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Vector3.h"

namespace tovan::TovanExtensions {

/// Anchors (0, 0) to (1, 1), no size delta, position, anchored position and rotation 0, scale 1.
void SetExpand(engine::ui::RectTransform* rt);
/// Makes `rt` a child of `parent` (first among its siblings when asked), stretches it and shows it when asked.
void SetParentAndExpand(engine::ui::RectTransform* rt, engine::Transform* parent, bool setFirstSibling, bool setActive);
/// The same for a transform that must be a UI rectangle; another one is logged and left alone.
void SetParentAndExpand(engine::Transform* rt, engine::Transform* parent, bool setFirstSibling, bool setActive);
/// Centres the rectangle between the points (z 0), turns it along them and makes it as long as their distance.
void DrawLine(engine::ui::RectTransform* rt, engine::Vector3 from, engine::Vector3 to);
/// DrawLine between the positions of two cells.
void DrawLine(engine::ui::RectTransform* rt, const Point& from, const Point& to);
/// DrawLine between the local positions of two rectangles.
void RectDrawLine(engine::ui::RectTransform* rt, const engine::ui::RectTransform* pos1,
                  const engine::ui::RectTransform* pos2);

}  // namespace tovan::TovanExtensions
