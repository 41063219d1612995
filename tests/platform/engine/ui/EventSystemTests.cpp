// EventSystem: the top-most raycast target across canvases and siblings, canvas groups that let the pointer
// through, disabled raycasters and event systems, the order of a press and a release, drags reaching a scroll
// view, and a camera canvas.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ScrollRect.h"
#include "tests/platform/engine/ui/UiTestSupport.h"

namespace engine::ui {
namespace {

using uitest::ExpectNear;
using Strings = std::vector<std::string>;

class Events : public uitest::UiFixture {
 protected:
  /// Built in this order on purpose: the higher canvas comes first in the hierarchy.
  ///   high (order 5): top    at (200, 0), 100 x 100
  ///   low  (order 0): back   over the whole screen
  ///                   left   at (-100, 0), 300 x 300, with child at (50, 0) inside it, 50 x 50
  ///                   right  at (100, 0), 300 x 300, overlapping left between x -50 and 50
  void BuildScene() {
    high = MakeCanvas("high", 5);
    Panel("top", high, {200, 0}, {100, 100});
    low = MakeCanvas("low", 0);
    Panel("back", low, {0, 0}, {1000, 800});
    left = Panel("left", low, {-100, 0}, {300, 300});
    Panel("child", left, {50, 0}, {50, 50});
    right = Panel("right", low, {100, 0}, {300, 300});
  }

  Canvas* high = nullptr;
  Canvas* low = nullptr;
  Image* left = nullptr;
  Image* right = nullptr;
};

TEST_F(Events, TopMostTargetWinsAcrossCanvasesAndSiblings) {
  BuildScene();
  struct Probe {
    Vector2 offset;
    std::string top;
  };
  const std::vector<Probe> probes = {
      {{0, 0}, "right"},    // later sibling over earlier one
      {{-40, 0}, "right"},  // a later sibling covers an earlier sibling's children too
      {{-70, 0}, "child"},  // a child over its parent
      {{200, 0}, "top"},    // a higher sorting order over a later place in the hierarchy
      {{-400, 0}, "back"}, {{0, 300}, "back"},
  };
  for (const Probe& probe : probes) EXPECT_EQ(TopAt(AtCentre(probe.offset)), probe.top) << probe.offset.x;

  high->sortingOrder = -1;
  EXPECT_EQ(TopAt(AtCentre({200, 0})), "right");

  right->raycastTarget = false;
  EXPECT_EQ(TopAt(AtCentre({0, 0})), "left");
  EXPECT_EQ(TopAt(Vector2(-1, 400)), "");
}

TEST_F(Events, CanvasGroupsThatBlockNothingLetThePointerThrough) {
  BuildScene();
  auto* group = right->gameObject()->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  EXPECT_EQ(TopAt(AtCentre({0, 0})), "left");

  // A group below that ignores its parent groups catches the pointer again.
  Image* badge = Panel("badge", right, {0, 0}, {40, 40});
  auto* own = badge->gameObject()->AddComponent<CanvasGroup>();
  own->ignoreParentGroups = true;
  EXPECT_EQ(TopAt(AtCentre({100, 0})), "badge");
  EXPECT_EQ(TopAt(AtCentre({0, 0})), "left");

  // A disabled group has no effect.
  group->SetEnabled(false);
  EXPECT_EQ(TopAt(AtCentre({0, 0})), "right");
}

TEST_F(Events, DisabledRaycasterOrEventSystemRoutesNothingThere) {
  BuildScene();
  high->GetComponent<GraphicRaycaster>()->SetEnabled(false);
  EXPECT_EQ(TopAt(AtCentre({200, 0})), "right");
  low->GetComponent<GraphicRaycaster>()->SetEnabled(false);
  EXPECT_EQ(TopAt(AtCentre({200, 0})), "");
  low->GetComponent<GraphicRaycaster>()->SetEnabled(true);

  events->SetEnabled(false);
  EXPECT_EQ(EventSystem::current(), nullptr);
  Tap(AtCentre({-70, 0}));
  EXPECT_EQ(heard, Strings{});
  EXPECT_FALSE(events->IsPointerOverGameObject());

  events->SetEnabled(true);
  Tap(AtCentre({-70, 0}));
  EXPECT_FALSE(heard.empty());
}

TEST_F(Events, PressAndReleaseSendEnterDownUpClickExitInOrder) {
  BuildScene();
  Press(AtCentre({-70, 0}));
  EXPECT_EQ(heard, (Strings{"child enter", "left enter", "child down"}));
  EXPECT_TRUE(events->IsPointerOverGameObject());
  Release();
  EXPECT_EQ(heard,
            (Strings{"child enter", "left enter", "child down", "child up", "child click", "child exit", "left exit"}));
  // The released touch still counts in its last frame.
  EXPECT_TRUE(events->IsPointerOverGameObject());
  Step();
  EXPECT_FALSE(events->IsPointerOverGameObject());

  // Released over something else: the pressed object lets go without a click; enter and exit follow the finger.
  heard.clear();
  Press(AtCentre({-70, 0}));
  MoveTo(AtCentre({200, 0}));
  Release();
  EXPECT_EQ(heard, (Strings{"child enter", "left enter", "child down", "child exit", "left exit", "top enter",
                            "child up", "top exit"}));
}

TEST_F(Events, ButtonsClickThroughThePointerAndShowTheirState) {
  Canvas* canvas = MakeCanvas("canvas");
  Image* face = Panel("button", canvas, {0, 0}, {200, 100});
  auto* button = face->gameObject()->AddComponent<Button>();
  button->targetGraphic = face;
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });

  Press(AtCentre());
  EXPECT_EQ(face->stateTint(), button->colors.pressedColor);
  EXPECT_EQ(events->currentSelectedGameObject(), button->gameObject());
  Release();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(face->stateTint(), button->colors.selectedColor);

  // A press elsewhere deselects it.
  Tap(AtCentre({400, 300}));
  EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
  EXPECT_EQ(face->stateTint(), button->colors.normalColor);

  // Not interactable through a canvas group: it still catches the pointer, but does not click.
  canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
  Tap(AtCentre());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(TopAt(AtCentre()), "button");
}

TEST_F(Events, DisablingTheEventSystemMidPressLetsGoWithoutAClick) {
  Canvas* canvas = MakeCanvas("canvas");
  auto* button = Panel("button", canvas, {0, 0}, {200, 100})->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });
  Press(AtCentre());
  events->SetEnabled(false);
  EXPECT_EQ(heard, (Strings{"button enter", "button down", "button up", "button exit"}));
  Release();
  events->SetEnabled(true);
  Step();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(heard.size(), 4u);
}

TEST_F(Events, DragFromAButtonMovesTheScrollViewInsteadOfClicking) {
  // A 400 x 400 viewport over a 1200-high content whose top starts at the viewport's top (screen y 600).
  Canvas* canvas = MakeCanvas("canvas");
  auto* view = Element("view", canvas, {0, 0}, {400, 400})->gameObject()->AddComponent<Image>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  scroll->inertia = false;
  RectTransform* content = RectTransform::Create("content", view->transform());
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 1200});
  content->SetAnchoredPosition({0, 0});
  scroll->content = content;
  scroll->viewport = view->rectTransform();
  // The item covers screen y 400 to 600 at first.
  Image* item = Panel("item", content, {0, 0}, {300, 200});
  item->rectTransform()->SetAnchorMin({0.5f, 1});
  item->rectTransform()->SetAnchorMax({0.5f, 1});
  item->rectTransform()->SetAnchoredPosition({0, -100});
  auto* button = item->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });
  std::vector<Vector2> changes;
  scroll->onValueChanged().AddListener([&](Vector2 position) { changes.push_back(position); });
  Strings drags;
  scroll->onBeginDrag().AddListener([&](const PointerEventData&) { drags.push_back("begin"); });
  scroll->onEndDrag().AddListener([&](const PointerEventData&) { drags.push_back("end"); });
  Step();
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  changes.clear();

  // Moves of 50 pixels keep the finger on the item, which moves with the content. The first move passes the drag
  // threshold and begins the drag there, so the content follows the three moves after it.
  Press(Vector2(500, 500));
  for (float y : {540.0f, 590.0f, 640.0f, 690.0f}) MoveTo(Vector2(500, y));
  Release();

  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(heard, (Strings{"item enter", "item down", "item up", "item exit"}));
  EXPECT_EQ(drags, (Strings{"begin", "end"}));
  ExpectNear(content->anchoredPosition(), {0, 150});
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 150.0f / 800, 1e-5f);
  ASSERT_EQ(changes.size(), 3u);
  ExpectNear(changes.back(), {0, 0.8125f});

  // A tap without a move clicks.
  Tap(Vector2(500, 700));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Events, CameraCanvasCatchesThePointerThroughItsCamera) {
  auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
  camera->transform()->SetPosition({0, 0, -10});
  Canvas* canvas = MakeCanvas("canvas");
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  canvas->planeDistance = 20;
  Canvas::ForceUpdateCanvases();
  Panel("panel", canvas, {100, 0}, {100, 100});

  EXPECT_EQ(TopAt(AtCentre({100, 0})), "panel");
  EXPECT_EQ(TopAt(AtCentre({40, 0})), "");
  Tap(AtCentre({120, 30}));
  EXPECT_EQ(heard, (Strings{"panel enter", "panel down", "panel up", "panel click", "panel exit"}));
}

}  // namespace
}  // namespace engine::ui
