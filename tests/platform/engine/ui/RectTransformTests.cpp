// RectTransform: rectangles from anchors, pivot, size delta and anchored position; layouts that follow a resized
// parent; reparenting with and without keeping the world placement.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/platform/engine/ui/UiTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace engine::ui {
namespace {

using uitest::ExpectNear;

// Checks the arithmetic that links anchors, pivot, size delta and anchored position to local
// rectangles and world corners. Parent and Child build small hierarchies, and the tests then
// resize, re-pivot, reparent or move them and read the results back at once, without stepping a
// frame. The parent's offset and its scale of 2 keep local and world numbers apart, so a mix-up of
// the two spaces shows as a wrong value.
class RectTransforms : public testkit::EngineFixture {
 protected:
  /// A 400 x 200 root rectangle centred at (100, 50), drawn at twice its size.
  RectTransform* Parent() {
    RectTransform* parent = RectTransform::Create("parent");
    parent->SetSizeDelta({400.0f, 200.0f});
    parent->SetPosition({100.0f, 50.0f, 0.0f});
    parent->SetLocalScale({2.0f, 2.0f, 1.0f});
    return parent;
  }

  // Size delta and anchored position are set last, against the final anchors and pivot, because
  // both are measured from those.
  static RectTransform* Child(RectTransform* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                              Vector2 pivot, Vector2 sizeDelta, Vector2 anchoredPosition) {
    RectTransform* child = RectTransform::Create(name, parent);
    child->SetAnchorMin(anchorMin);
    child->SetAnchorMax(anchorMax);
    child->SetPivot(pivot);
    child->SetSizeDelta(sizeDelta);
    child->SetAnchoredPosition(anchoredPosition);
    return child;
  }
};

TEST_F(RectTransforms, RectangleFromAnchorsPivotSizeAndPosition) {
  struct Case {
    std::string name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    // Relative to the child's own pivot, so its x and y are minus the pivot times the size.
    Rect rect;
    /// The pivot in the parent's space (the parent's rectangle is (-200, -100) to (200, 100)).
    Vector2 local;
  };
  // The size is the anchors' span of the parent plus the size delta, and the pivot lies at the
  // anchors' point plus the anchored position. With margins, the width is 400 - 40 = 360 and the
  // rectangle starts at -0.5 * 360 = -180. For the top-right corner, the pivot lands at (200 - 10,
  // 100 - 10) = (190, 90).
  const std::vector<Case> cases = {
      {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}, {0, 0}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -60}, {-10, 10}, {-180, -70, 360, 140}, {-10, 10}},
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {30, -20}, {-50, -25, 100, 50}, {30, -20}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {80, 40}, {-10, -10}, {-80, -40, 80, 40}, {190, 90}},
      {"bottom-left corner, centred pivot",
       {0, 0},
       {0, 0},
       {0.5f, 0.5f},
       {50, 50},
       {25, 25},
       {-25, -25, 50, 50},
       {-175, -75}},
      {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}, {-200, -30, 400, 30}, {0, 100}},
  };
  RectTransform* parent = Parent();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* child = Child(parent, c.name, c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchoredPosition);
    ExpectNear(child->rect(), c.rect);
    ExpectNear(Vector2(child->localPosition().x, child->localPosition().y), c.local);
    ExpectNear(child->anchoredPosition(), c.anchoredPosition);
    // World corners: the parent's centre plus twice the local corner.
    auto corners = child->GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right. For the top-right case they are
    // (100 + 2 * 110, 50 + 2 * 50) = (320, 150) and (480, 230).
    ExpectNear(corners[0], Vector3(100 + 2 * (c.local.x + c.rect.x), 50 + 2 * (c.local.y + c.rect.y), 0));
    ExpectNear(corners[2], Vector3(100 + 2 * (c.local.x + c.rect.xMax()), 50 + 2 * (c.local.y + c.rect.yMax()), 0));
  }
}

TEST_F(RectTransforms, OffsetsPlaceTheEdgesFromTheAnchors) {
  RectTransform* parent = Parent();
  RectTransform* child = Child(parent, "child", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  child->SetOffsetMin({10, 20});
  child->SetOffsetMax({-30, -40});
  // Read after both setters, so that setting the upper offset is also shown to leave the lower
  // edges in place.
  ExpectNear(child->offsetMin(), {10, 20});
  ExpectNear(child->offsetMax(), {-30, -40});
  ExpectNear(child->rect(), {-180, -70, 360, 140});
  auto corners = child->GetLocalCorners();
  // The parent's edges moved by the offsets: -200 + 10 and -100 + 20 here, 200 - 30 and 100 - 40
  // for the opposite corner.
  ExpectNear(child->localPosition() + corners[0], {-190, -80, 0});
  ExpectNear(child->localPosition() + corners[2], {170, 60, 0});

  child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_FLOAT_EQ(child->rect().width, 100);
  // The anchors still span the parent's 400, so a width of 100 needs a size delta of 100 - 400 =
  // -300.
  EXPECT_FLOAT_EQ(child->sizeDelta().x, -300);
}

TEST_F(RectTransforms, NestedElementsFollowTheirAnchorsWhenTheParentIsResized) {
  RectTransform* parent = Parent();
  // A size delta of -20 with a centred pivot leaves 10 free on each side, so the frame is 380 x
  // 180.
  RectTransform* frame = Child(parent, "frame", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0});
  RectTransform* badge = Child(frame, "badge", {1, 1}, {1, 1}, {1, 1}, {20, 20}, {0, 0});
  RectTransform* corner = Child(parent, "corner", {1, 1}, {1, 1}, {1, 1}, {80, 40}, {-10, -10});
  // The badge sits in the frame's top-right corner, 10 in from the parent's.
  ExpectNear(badge->GetWorldCorners()[2], Vector3(100 + 2 * 190, 50 + 2 * 90, 0));

  // The badge is a grandchild, so the new size has to pass through the frame before the badge's
  // corner can be right. The frame becomes 600 - 20 by 300 - 20.
  parent->SetSizeDelta({600, 300});

  ExpectNear(frame->rect(), {-290, -140, 580, 280});
  ExpectNear(badge->GetWorldCorners()[2], Vector3(100 + 2 * 290, 50 + 2 * 140, 0));
  ExpectNear(badge->anchoredPosition(), {0, 0});
  ExpectNear(corner->anchoredPosition(), {-10, -10});
  // The parent's top-right corner is now (300, 150), and the anchored position takes 10 off each
  // axis.
  ExpectNear(corner->localPosition(), {290, 140, 0});

  // A new pivot keeps the anchored position: the rectangle moves around the anchors' point.
  corner->SetPivot({0, 0});
  ExpectNear(corner->anchoredPosition(), {-10, -10});
  // With the pivot at the lower left, that corner now sits where the upper right one was.
  ExpectNear(corner->localPosition() + corner->GetLocalCorners()[0], {290, 140, 0});
}

TEST_F(RectTransforms, SetParentKeepsTheLayoutOrTheWorldPlacement) {
  RectTransform* a = RectTransform::Create("a");
  a->SetSizeDelta({400, 200});
  RectTransform* b = RectTransform::Create("b");
  b->SetSizeDelta({200, 100});
  b->SetPosition({1000, 0, 0});
  RectTransform* element = Child(a, "element", {1, 1}, {1, 1}, {1, 1}, {80, 40}, {-10, -10});
  // Stretched without margins, it covers the element exactly, so comparing their corners shows
  // whether children follow each move.
  RectTransform* filling = Child(element, "filling", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});

  // Through the base class, as code that knows only transforms moves it: the layout is kept under the new parent.
  Transform* asTransform = element;
  asTransform->SetParent(b, false);
  ExpectNear(element->anchoredPosition(), {-10, -10});
  ExpectNear(element->sizeDelta(), {80, 40});
  // The top-right corner of b is (100, 50) from its centre, and less 10 on each axis that gives
  // (90, 40), offset by b's 1000.
  ExpectNear(element->position(), {1000 + 90, 40, 0});
  ExpectNear(filling->GetWorldCorners()[0], element->GetWorldCorners()[0]);
  ExpectNear(filling->GetWorldCorners()[2], element->GetWorldCorners()[2]);

  element->SetParent(a, true);
  ExpectNear(element->position(), {1090, 40, 0});
  // The world position stays, so the anchored position is recomputed from a's top-right corner at
  // (200, 100), giving (890, -60). The anchors themselves do not change.
  ExpectNear(element->anchoredPosition(), {1090 - 200, 40 - 100});
  ExpectNear(element->anchorMin(), {1, 1});
  ExpectNear(filling->GetWorldCorners()[2], element->GetWorldCorners()[2]);

  // Moved as a plain transform, the anchored position follows.
  element->SetLocalPosition({150, 80, 0});
  // Measured from the same corner: 150 - 200 and 80 - 100.
  ExpectNear(element->anchoredPosition(), {-50, -20});
}

TEST_F(RectTransforms, ReplacingATransformKeepsItsPlacement) {
  GameObject* object = GameObject::Create("object");
  object->transform()->SetLocalPosition({5, 6, 7});
  object->transform()->SetLocalScale({2, 2, 2});
  // The object already has a plain transform, and the new component takes its place, so the values
  // below must have been carried over from the old one.
  auto* element = object->AddComponent<RectTransform>();
  EXPECT_EQ(RectTransform::Of(object), element);
  ExpectNear(element->localPosition(), {5, 6, 7});
  ExpectNear(element->localScale(), {2, 2, 2});
  // Without a parent there is no rectangle to anchor to, so the anchored position equals the local
  // x and y.
  ExpectNear(element->anchoredPosition(), {5, 6});
}

}  // namespace
}  // namespace engine::ui
