// ScrollRect: the normalised position both ways, elastic edges that stretch and spring back, and gliding that
// slows down and stops at a clamped edge.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/ui/ScrollRect.h"
#include "tests/platform/engine/ui/UiTestSupport.h"

namespace engine::ui {
namespace {

using uitest::ExpectNear;

/// A 400 x 400 viewport at the screen's centre over a content of `contentHeight`, its top at the viewport's top.
class Scrolling : public uitest::UiFixture {
 protected:
  void Build(float contentHeight, MovementType movement) {
    Canvas* canvas = MakeCanvas("canvas");
    RectTransform* view = Element("view", canvas, {0, 0}, {400, 400});
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = movement;
    content = RectTransform::Create("content", view);
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, contentHeight});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
  }

  /// A drag on the scroll view alone, as the event system sends it: from the screen's centre, `dy` pixels, in
  /// `steps` frames.
  void Drag(float dy, int steps) {
    PointerEventData pointer;
    pointer.position = AtCentre();
    scroll->OnInitializePotentialDrag(pointer);
    scroll->OnBeginDrag(pointer);
    for (int i = 1; i <= steps; ++i) {
      pointer.position = AtCentre({0, dy * static_cast<float>(i) / static_cast<float>(steps)});
      scroll->OnDrag(pointer);
      Step();
    }
    scroll->OnEndDrag(pointer);
  }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(Scrolling, NormalisedPositionMapsTheHiddenPartOfTheContent) {
  Build(1200, MovementType::Elastic);
  struct Case {
    float normalized;
    float contentY;
  };
  for (Case c : std::vector<Case>{{0, 800}, {0.5f, 400}, {1, 0}, {0.25f, 600}}) {
    scroll->SetVerticalNormalizedPosition(c.normalized);
    EXPECT_NEAR(content->anchoredPosition().y, c.contentY, 1e-3f) << c.normalized;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-5f);
  }
  // A content smaller than the viewport counts as viewport-sized at its pivot: it stays where it is.
  content->SetSizeDelta({0, 300});
  content->SetAnchoredPosition({0, 0});
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(Scrolling, ElasticContentStretchesPastTheEdgeAndSpringsBack) {
  Build(1200, MovementType::Elastic);
  scroll->inertia = false;
  Drag(-100, 4);
  // Pulled 100 below its top edge, it follows a damped 48.35: (1 - 1 / (100 * 0.55 / 400 + 1)) * 400 short of 100.
  EXPECT_NEAR(content->anchoredPosition().y, -48.35165f, 1e-3f);
  EXPECT_FALSE(scroll->isDragging());

  RunFor(0.25f);
  EXPECT_GT(content->anchoredPosition().y, -5);
  RunFor(3);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
  EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

TEST_F(Scrolling, GlidingSlowsDownAndStopsAtAClampedEdge) {
  Build(1200, MovementType::Clamped);
  Drag(300, 3);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300);
  float speed = scroll->velocity().y;
  EXPECT_GT(speed, 1000);

  Step();
  float glided = content->anchoredPosition().y;
  EXPECT_GT(glided, 300);
  EXPECT_LT(scroll->velocity().y, speed);

  RunFor(3);
  EXPECT_NEAR(content->anchoredPosition().y, 800, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5f);
  RunFor(3);
  EXPECT_EQ(scroll->velocity(), Vector2::zero());

  // A new press stops the glide at once.
  scroll->SetVelocity({0, -500});
  PointerEventData pointer;
  scroll->OnInitializePotentialDrag(pointer);
  EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

}  // namespace
}  // namespace engine::ui
