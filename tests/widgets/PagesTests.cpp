// Pages and scroll helpers: the paginator's clamping, jumps, slide times and swipes; the swipe threshold; a nested
// scroll view handing cross-axis drags to its parent; and scroll focus on the n-th laid-out child.
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "tests/support/EngineFixture.h"
#include "widgets/CustomScrollRect_NestedChild.h"
#include "widgets/CustomScrollRect_Swift.h"
#include "widgets/Paginator.h"
#include "widgets/ScrollFocusScript.h"

namespace tovan {
namespace {

using engine::Vector2;
using engine::ui::RectTransform;

/// Records every value it shows.
class RecordingBinding : public IndexBindingScript {
 public:
  TOVAN_TYPE(RecordingBinding, IndexBindingScript)
  std::vector<int> values;
  void OnValueChanged(int value) override {
    IndexBindingScript::OnValueChanged(value);
    values.push_back(value);
  }
};

class PaginatorTest : public testkit::EngineFixture {
 protected:
  /// Three pages `spacing` apart, on page 0 once the kernel-loaded step has run.
  Paginator* Build(float spacing = 1080.0f, int pages = 3) {
    engine::ConstructionScope scope;
    paginator = engine::GameObject::Create("Paginator")->AddComponent<Paginator>();
    container = RectTransform::Create("Container", paginator->transform());
    paginator->container = engine::Ref<RectTransform>(container);
    for (int i = 0; i < pages; ++i) {
      RectTransform* page = RectTransform::Create("Page", container);
      page->SetAnchoredPosition({spacing * static_cast<float>(i), 0.0f});
      paginator->pages.emplace_back(page->gameObject()->AddComponent<PageScript>());
    }
    binding = engine::GameObject::Create("Binding")->AddComponent<RecordingBinding>();
    paginator->pageBindings.emplace_back(binding);
    return paginator;
  }

  void Load() { paginator->CheckKernelLoaded(); }

  Paginator* paginator = nullptr;
  RectTransform* container = nullptr;
  RecordingBinding* binding = nullptr;
};

TEST_F(PaginatorTest, TurnsClampToThePagesThereAre) {
  struct Case {
    int from;
    int add;
    int expected;
  };
  for (const Case c : {Case{1, 5, 2}, Case{1, -5, 0}, Case{0, 1, 1}, Case{2, 0, 2}}) {
    Build();
    paginator->startIndex = c.from;
    Load();
    paginator->Tween(c.add);
    EXPECT_EQ(paginator->Current(), c.expected) << c.from << " + " << c.add;
  }
}

TEST_F(PaginatorTest, AnInactivePaginatorJumps) {
  Build();
  Load();
  paginator->gameObject()->SetActive(false);
  paginator->NextPage();
  EXPECT_EQ(container->anchoredPosition(), Vector2(-1080.0f, 0.0f));
  EXPECT_FALSE(tween::IsTweening(container));
}

TEST_F(PaginatorTest, ASlideLastsItsShareOf1080UnitsOfTheMoveTimeAtMost) {
  struct Case {
    float spacing;
    int add;
    float timeMove;
    float seconds;
  };
  for (const Case c : {Case{540.0f, 1, 2.0f, 1.0f}, Case{1080.0f, 2, 0.5f, 0.5f}, Case{270.0f, 1, 1.0f, 0.25f}}) {
    Build(c.spacing);
    paginator->timeMove = c.timeMove;
    Load();
    paginator->Tween(c.add);
    RunFor(c.seconds - 0.05f);
    EXPECT_TRUE(tween::IsTweening(container)) << c.spacing << " " << c.timeMove;
    RunFor(0.1f);
    EXPECT_FALSE(tween::IsTweening(container)) << c.spacing << " " << c.timeMove;
    EXPECT_FLOAT_EQ(container->anchoredPosition().x, -c.spacing * static_cast<float>(c.add));
  }
}

TEST_F(PaginatorTest, AShortSwipeSlidesBackAndTheBindingsSeeMinusOneOnTheWay) {
  Build();
  paginator->startIndex = 1;
  Load();
  container->SetAnchoredPosition({-1200.0f, 0.0f});
  binding->values.clear();
  paginator->ScrollRectEnd(0);
  EXPECT_EQ(binding->values, (std::vector<int>{-1, 1}));
  RunFor(1.0f);
  EXPECT_FLOAT_EQ(container->anchoredPosition().x, -1080.0f);
  paginator->ScrollRectEnd(1);
  EXPECT_EQ(paginator->Current(), 2);
}

TEST_F(PaginatorTest, WithoutPagesNothingHappens) {
  Build(1080.0f, 0);
  Load();
  paginator->Tween(1);
  paginator->ScrollRectEnd(1);
  EXPECT_EQ(paginator->Current(), 0);
  EXPECT_FALSE(tween::IsTweening(container));
  EXPECT_TRUE(log().Problems().empty());
}

TEST_F(PaginatorTest, ButtonsAndSwipesTurnThePages) {
  Build();
  auto* button = engine::GameObject::Create("Button")->AddComponent<engine::ui::Button>();
  paginator->buttons.emplace_back();
  paginator->buttons.emplace_back();
  paginator->buttons.emplace_back(button);
  auto* swipes = RectTransform::Create("Swipes")->gameObject()->AddComponent<CustomScrollRect_Swift>();
  paginator->scrollRectEventHandler = engine::Ref<CustomScrollRect_Swift>(swipes);
  Load();
  button->Click();
  EXPECT_EQ(paginator->Current(), 2);
  engine::ui::PointerEventData pointer;
  pointer.position = {500.0f, 0.0f};
  swipes->OnBeginDrag(pointer);
  pointer.position = {400.0f, 0.0f};
  swipes->OnEndDrag(pointer);
  EXPECT_EQ(paginator->Current(), 2) << "a swipe left past the last page stays there";
  swipes->OnBeginDrag(pointer);
  pointer.position = {600.0f, 0.0f};
  swipes->OnEndDrag(pointer);
  EXPECT_EQ(paginator->Current(), 1);
}

class ScrollHelpersTest : public testkit::EngineFixture {};

TEST_F(ScrollHelpersTest, ASwipeCountsOnlyPastTheThreshold) {
  auto* swipes = RectTransform::Create("Swipes")->gameObject()->AddComponent<CustomScrollRect_Swift>();
  int told = 99;
  swipes->onScrollRectEndDrag = [&told](int direction) { told = direction; };
  struct Case {
    float dx;
    int expected;
  };
  for (const Case c : {Case{-30.0f, 0}, Case{-50.0f, 0}, Case{-51.0f, 1}, Case{51.0f, -1}, Case{30.0f, 0}}) {
    engine::ui::PointerEventData pointer;
    pointer.position = {300.0f, 300.0f};
    swipes->OnBeginDrag(pointer);
    pointer.position.x += c.dx;
    swipes->OnEndDrag(pointer);
    EXPECT_EQ(told, c.expected) << c.dx;
  }
}

TEST_F(ScrollHelpersTest, ANestedListHandsDragsAlongItsParentsAxisToTheParent) {
  engine::ui::ScrollRect* pager = nullptr;
  CustomScrollRect_NestedChild* list = nullptr;
  {
    engine::ConstructionScope scope;
    RectTransform* outer = RectTransform::Create("Pager");
    outer->SetSizeDelta({400.0f, 400.0f});
    pager = outer->gameObject()->AddComponent<engine::ui::ScrollRect>();
    pager->content = engine::Ref<RectTransform>(RectTransform::Create("Pages", outer));
    pager->vertical = false;
    pager->movementType = engine::ui::MovementType::Unrestricted;
    RectTransform* inner = RectTransform::Create("List", pager->content.Get());
    inner->SetSizeDelta({400.0f, 400.0f});
    list = inner->gameObject()->AddComponent<CustomScrollRect_NestedChild>();
    list->content = engine::Ref<RectTransform>(RectTransform::Create("Rows", inner));
    list->horizontal = false;
  }
  ASSERT_EQ(list->ParentScroll(), pager);
  engine::ui::PointerEventData pointer;
  pointer.position = {200.0f, 200.0f};
  list->OnInitializePotentialDrag(pointer);
  pointer.delta = {30.0f, 5.0f};
  list->OnBeginDrag(pointer);
  EXPECT_TRUE(pager->isDragging());
  EXPECT_FALSE(list->isDragging());
  pointer.position = {260.0f, 210.0f};
  list->OnDrag(pointer);
  EXPECT_FLOAT_EQ(pager->content->anchoredPosition().x, 60.0f) << "the parent moves with the pointer";
  list->OnEndDrag(pointer);
  EXPECT_FALSE(pager->isDragging());

  pointer.delta = {2.0f, 30.0f};
  list->OnBeginDrag(pointer);
  EXPECT_TRUE(list->isDragging());
  EXPECT_FALSE(pager->isDragging());
  list->OnEndDrag(pointer);
}

TEST_F(ScrollHelpersTest, FocusScrollsToTheNthLaidOutChildWithinTheLimit) {
  RectTransform* content = RectTransform::Create("Content");
  content->SetSizeDelta({100.0f, 1000.0f});
  RectTransform* skipped = RectTransform::Create("Header", content);
  skipped->gameObject()->AddComponent<engine::ui::LayoutElement>()->ignoreLayout = true;
  RectTransform::Create("Row 0", content)->SetAnchoredPosition({0.0f, -100.0f});
  RectTransform::Create("Row 1", content)->SetAnchoredPosition({0.0f, -300.0f});
  auto* focus = engine::GameObject::Create("Focus")->AddComponent<ScrollFocusScript>();
  focus->content = engine::Ref<RectTransform>(content);
  struct Case {
    ScrollAlign align;
    float minMax;
    float expected;
  };
  // y = 0 - (-300 + 1000) = -700
  for (const Case c : {Case{ScrollAlign::TopDown, -500.0f, -500.0f}, Case{ScrollAlign::TopDown, -800.0f, -700.0f},
                       Case{ScrollAlign::BottomUp, -800.0f, -800.0f}, Case{ScrollAlign::BottomUp, -500.0f, -700.0f}}) {
    content->SetAnchoredPosition({7.0f, 0.0f});
    focus->scrollAlign = c.align;
    focus->minMax = c.minMax;
    focus->OnChanged(1);
    EXPECT_EQ(content->anchoredPosition(), Vector2(7.0f, c.expected)) << engine::EnumName(c.align) << c.minMax;
  }
  content->SetAnchoredPosition({0.0f, 0.0f});
  focus->OnChanged(2);
  EXPECT_EQ(content->anchoredPosition(), Vector2(0.0f, 0.0f)) << "no third laid-out child";
  focus->scrollAlign = ScrollAlign::LeftRight;
  focus->OnChanged(0);
  EXPECT_EQ(content->anchoredPosition(), Vector2(0.0f, 0.0f));
}

}  // namespace
}  // namespace tovan
