// RectExtensions: the stretch and the line.
#include "common/extensions/RectExtensions.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"

namespace tovan::TovanExtensions {

// Lays out UI rectangles, either stretched over a parent or drawn as a line. The parenting
// overloads end in the stretch, the plain-transform one after a checked cast, and the line
// overloads reduce cells or rectangles to two positions for the vector form.
void SetExpand(engine::ui::RectTransform* rt) {
  rt->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
  rt->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
  rt->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
  rt->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  rt->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
  rt->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
  rt->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 0.0f));
}

void SetParentAndExpand(engine::ui::RectTransform* rt, engine::Transform* parent, bool setFirstSibling,
                        bool setActive) {
  rt->SetParent(parent, false);
  if (setFirstSibling) rt->SetAsFirstSibling();
  // Stretching follows parenting because anchors are fractions of the current parent's rectangle.
  SetExpand(rt);
  // Shown last, so the object appears already laid out; a false `setActive` leaves the flag as it
  // is.
  if (setActive) rt->gameObject()->SetActive(true);
}

void SetParentAndExpand(engine::Transform* rt, engine::Transform* parent, bool setFirstSibling, bool setActive) {
  // The cast also yields null for a null `rt`, which then takes the same logged exit.
  auto* rect = dynamic_cast<engine::ui::RectTransform*>(rt);
  if (!rect) {
    engine::Debug::LogError("tovan : SetParentAndExpand needs a UI rectangle; give it the object's RectTransform", rt);
    return;
  }
  SetParentAndExpand(rect, parent, setFirstSibling, setActive);
}

void DrawLine(engine::ui::RectTransform* rt, engine::Vector3 from, engine::Vector3 to) {
  engine::Vector3 middle = (from + to) * 0.5f;
  rt->SetLocalPosition(engine::Vector3(middle.x, middle.y, 0.0f));
  engine::Vector3 along = to - from;
  // From (0, 0) to (3, 4) the centre is (1.5, 2), the angle about 53.13 degrees and the length 5.
  rt->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, std::atan2(along.y, along.x) * engine::Mathf::Rad2Deg));
  // Only the width changes, so the line keeps its thickness. A size delta equals the width only
  // while the left and right anchors coincide.
  rt->SetSizeDelta(engine::Vector2(along.magnitude(), rt->sizeDelta().y));
}

void DrawLine(engine::ui::RectTransform* rt, const Point& from, const Point& to) {
  DrawLine(rt, from.GetPos(), to.GetPos());
}

void RectDrawLine(engine::ui::RectTransform* rt, const engine::ui::RectTransform* pos1,
                  const engine::ui::RectTransform* pos2) {
  DrawLine(rt, pos1->localPosition(), pos2->localPosition());
}

}  // namespace tovan::TovanExtensions
