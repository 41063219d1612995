// Recycling scroll lists: the grid's content size and item places (indicated rows, reverse, centred columns),
// recycling as the content scrolls, hiding entries past the end, connector lines and recorded positions.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "tests/support/EngineFixture.h"
#include "widgets/InfinitiveScrollRect.h"
#include "widgets/RxScrollItem.h"
#include "widgets/ScrollRectPrePosition.h"
#include "widgets/UILineBetweenScript.h"

namespace tovan {
namespace {

using engine::Vector2;
using engine::ui::RectTransform;

/// Counts the scrolls it hears, to show how many listeners a list has.
class CountingList : public InfinitiveScrollRect {
 public:
  TOVAN_TYPE(CountingList, InfinitiveScrollRect)
  int scrolls = 0;
  // Counts before handing on to the base, so the list still recycles as usual.
  void WhenValueChanged(bool force) override {
    ++scrolls;
    InfinitiveScrollRect::WhenValueChanged(force);
  }
};

// No size is set here, so the 100 units per row that the tests expect come from defaults.
engine::Prefab ItemTemplate() {
  return engine::Prefab("Item", [](engine::GameObject& root) {
    root.AddComponent<RectTransform>();
    root.AddComponent<RxScrollItem>();
  });
}

class RecyclingListTest : public testkit::EngineFixture {
 protected:
  /// A vertical list of `total` entries over a 100 x 300 viewport, built as a scene would build it.
  template <class List = CountingList>
  List* Build(int total, int nActive = 5, int itemInRow = 1, std::vector<int> indicated = {}) {
    engine::ConstructionScope scope;
    RectTransform* view = RectTransform::Create("List");
    view->SetSizeDelta({100.0f, 300.0f});
    content = RectTransform::Create("Content", view);
    auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->content = engine::Ref<RectTransform>(content);
    scroll->horizontal = false;
    // With unrestricted movement and no inertia the content stays exactly where a test puts it,
    // even far past the end.
    scroll->movementType = engine::ui::MovementType::Unrestricted;
    scroll->inertia = false;
    auto* list = view->gameObject()->AddComponent<List>();
    list->content = engine::Ref<RectTransform>(content);
    list->itemTemplate = ItemTemplate();
    list->nInit = total;
    list->nActive = nActive;
    // For list types not derived from InfinitiveScrollRect this branch is dropped at compile time,
    // so they need not have these fields.
    if constexpr (std::is_base_of_v<InfinitiveScrollRect, List>) {
      list->itemInRow = itemInRow;
      list->indicateSlots = std::move(indicated);
      // Twice the usual 100 in height, so an indicated row brings 100 units of extra size.
      list->indicateSize = {100.0f, 200.0f};
    }
    // Rented indexes pile up over every list a test builds, so a test that checks one step clears
    // them first.
    list->whenItemRent = [this](RxScrollItem&, int index) { rented.push_back(index); };
    return list;
  }

  // Gives the indexes in the order of the item views, not sorted, so the result shows which view
  // was recycled for which entry.
  static std::vector<int> Indexes(const BaseReactiveScrollRect& list) {
    std::vector<int> indexes;
    for (const auto& item : list.activeItems) indexes.push_back(item->Index());
    return indexes;
  }

  static int Shown(const BaseReactiveScrollRect& list) {
    int shown = 0;
    for (const auto& item : list.activeItems) shown += item->gameObject()->activeSelf() ? 1 : 0;
    return shown;
  }

  // Each Build replaces this, so it belongs to the list built last.
  RectTransform* content = nullptr;
  std::vector<int> rented;
};

TEST_F(RecyclingListTest, TheContentSpansEveryRowAndScrollingRecyclesTheItemsThatLeftTheWindow) {
  CountingList* list = Build(10);
  EXPECT_FLOAT_EQ(content->sizeDelta().y, 1000.0f);
  EXPECT_EQ(Indexes(*list), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(list->activeItems[4]->Rt().anchoredPosition(), Vector2(0.0f, 400.0f));

  rented.clear();
  // Scrolling on moves the content to negative y. 250 / 100 puts row 2 first, and five views then
  // cover rows 2 to 6; views 0 and 1 take entries 5 and 6, while the others keep theirs.
  content->SetAnchoredPosition({0.0f, -250.0f});
  // The scroll rect reports the move during a frame, so without this step the list would not hear
  // of it.
  Step();
  EXPECT_EQ(Indexes(*list), (std::vector<int>{5, 6, 2, 3, 4})) << "rows 0 and 1 left; rows 2 to 6 are wanted";
  EXPECT_EQ(list->activeItems[0]->name(), "item 5");
  EXPECT_EQ(list->activeItems[1]->name(), "item 6");
  EXPECT_EQ(list->activeItems[2]->name(), "item 2") << "an item already showing its index is reused in place";
  EXPECT_EQ(list->activeItems[0]->Rt().anchoredPosition(), Vector2(0.0f, 500.0f));
  EXPECT_EQ(list->activeItems[1]->Rt().anchoredPosition(), Vector2(0.0f, 600.0f));
  EXPECT_NE(std::find(rented.begin(), rented.end(), 6), rented.end()) << "the owner fills the recycled items";
}

TEST_F(RecyclingListTest, BuildingAgainKeepsOneScrollListener) {
  CountingList* list = Build(10);
  list->InitItems(20);
  list->InitItems(30);
  // After three builds, a listener added by each one would make this single move count three
  // times. The total of 1 also shows that building does not itself go through WhenValueChanged.
  content->SetAnchoredPosition({0.0f, -250.0f});
  Step();
  EXPECT_EQ(list->scrolls, 1);
  EXPECT_FLOAT_EQ(content->sizeDelta().y, 3000.0f);
}

TEST_F(RecyclingListTest, AnIndicatedRowPushesItselfHalfAndTheLaterRowsAllOfItsExtraSize) {
  CountingList* list = Build(10, 5, 1, {3});
  EXPECT_FLOAT_EQ(content->sizeDelta().y, 1100.0f);
  // Row 3 would start at 300 and moves by half of its extra 100, to 350. Rows 4 and later move by
  // all of it, so row 4 stands at 500, and the content grows from 1000 to 1100.
  const std::vector<float> expected{0, 100, 200, 350, 500, 600, 700, 800, 900, 1000};
  for (int index = 0; index < 10; ++index)
    EXPECT_FLOAT_EQ(list->GetItemAnchorPos(index).y, expected[static_cast<std::size_t>(index)]) << index;
}

TEST_F(RecyclingListTest, PlacesFollowTheAxisTheDirectionAndTheColumns) {
  // Expected places, worked out for the vertical cases: entry 3 stands at 3 x 100 + 4 = 304.
  // Reversed, it is counted back from the full length 1000 + 3 + 4 = 1007, less 300 and the top
  // padding 3, which gives 704. With two per row, entry 5 is in row 2, so y is 2 x 100 + 4 = 204,
  // and its column is 50 right of the centre, while entry 4 is 50 left of it.
  struct Case {
    bool horizontal;
    bool reverse;
    int itemInRow;
    int index;
    Vector2 expected;
  };
  // Ten entries; paddings left 1, right 2, top 3, bottom 4.
  const Case cases[] = {
      {false, false, 1, 3, {0.0f, 304.0f}},  {false, true, 1, 3, {0.0f, 1007.0f - 303.0f}},
      {true, false, 1, 3, {302.0f, 0.0f}},   {true, true, 1, 3, {1003.0f - 298.0f, 0.0f}},
      {false, false, 2, 5, {50.0f, 204.0f}}, {false, false, 2, 4, {-50.0f, 204.0f}},
  };
  for (const Case& c : cases) {
    CountingList* list = Build(10, 4, c.itemInRow);
    list->isHorizontal = c.horizontal;
    list->reverse = c.reverse;
    list->padding = {1, 2, 3, 4};
    // The size is set again once the axis, direction and padding are known, because reversed
    // places count back from the whole content length.
    list->SetSize(10);
    EXPECT_EQ(list->GetItemAnchorPos(c.index), c.expected)
        << "horizontal " << c.horizontal << " reverse " << c.reverse << " per row " << c.itemInRow;
  }
}

TEST_F(RecyclingListTest, EntriesPastTheEndAreHidden) {
  CountingList* shortList = Build(3);
  EXPECT_EQ(Shown(*shortList), 3) << "three entries, five item views";
  EXPECT_EQ(rented, (std::vector<int>{0, 1, 2})) << "the owner is asked only for entries that exist";

  // Nine entries in rows of two leave the fifth row half full, and six views cover three rows.
  // Scrolled to row 2, the window wants entries 4 to 9, and entry 9 does not exist.
  CountingList* grid = Build(9, 6, 2);
  content->SetAnchoredPosition({0.0f, -250.0f});
  rented.clear();
  // Calling the handler directly recycles at once, without running a frame.
  grid->WhenValueChanged(false);
  EXPECT_EQ(std::count(rented.begin(), rented.end(), 9), 0);
  EXPECT_EQ(Indexes(*grid), (std::vector<int>{6, 7, 8, 9, 4, 5})) << "rows 2 to 4 of a grid of two";
  EXPECT_FALSE(grid->activeItems[3]->gameObject()->activeSelf()) << "entry 9 of a list of 9 is not shown";
  EXPECT_EQ(Shown(*grid), 5);
}

TEST_F(RecyclingListTest, AJumpNearTheEndShowsTheLastFullWindow) {
  CountingList* list = Build(10);
  // With four rows on display the last full window starts at row 10 - 4 = 6, so a jump to entry 9
  // is held at 6 x 100 = 600.
  list->colRowCanDisplay = 4;
  EXPECT_EQ(list->GetIndicatePos(9), Vector2(0.0f, 600.0f)) << "the entry four rows from the end";
  list->IndicateIndex(9);
  EXPECT_EQ(content->anchoredPosition(), Vector2(0.0f, 600.0f));

  CountingList* shortList = Build(3);
  shortList->IndicateIndex(2);
  // Views 3 and 4 still carry indexes although the list has only three entries; whether a view is
  // shown is a separate matter from its index.
  EXPECT_EQ(Indexes(*shortList), (std::vector<int>{0, 1, 2, 3, 4})) << "a short list never takes negative rows";
}

TEST_F(RecyclingListTest, AScrollThatJumpsPastTheLastFullWindowStillFillsIt) {
  CountingList* list = Build(10);
  content->SetAnchoredPosition({0.0f, -850.0f});  // row 8 first visible, past the last window of rows 5 to 9
  Step();
  EXPECT_EQ(Indexes(*list), (std::vector<int>{5, 6, 7, 8, 9}));
}

TEST_F(RecyclingListTest, TheTweenToAnEntryTakesItsDistanceOverAThousandAfterTheDelay) {
  CountingList* list = Build(10);
  list->delayTween = 0.5f;
  list->tweenSpeed = 1.0f;
  list->TweenTo(5);  // 100 x 5 - 0: half a second after half a second
  // This is 0.25 seconds into a half-second move, after the 0.5 seconds of delay. Only a range is
  // checked, so the test does not depend on the easing.
  RunFor(0.75f);
  EXPECT_GT(content->anchoredPosition().y, 0.0f);
  EXPECT_LT(content->anchoredPosition().y, 500.0f);
  // Brings the total to 1.05 seconds, just past the end at 1.0, so that the last frame has
  // certainly been reached.
  RunFor(0.3f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 500.0f);
}

TEST_F(RecyclingListTest, ConnectorLinesJoinEachItemToTheOneBefore) {
  CountingList* list = nullptr;
  {
    // This scope encloses the one inside Build, so the line template and its parent are assigned
    // before the outer scope closes.
    engine::ConstructionScope scope;
    list = Build(10);
    list->lineTemplate = engine::Prefab("Line", [](engine::GameObject& root) {
      root.AddComponent<RectTransform>();
      root.AddComponent<UILineBetweenScript>();
    });
    list->lineParent = engine::Ref<engine::Transform>(content);
  }
  list->InvokeItemRentAll();
  // Inactive children have to be included, because the line of the first entry is hidden and is
  // still one of the five.
  const std::vector<UILineBetweenScript*> lines =
      content->gameObject()->GetComponentsInChildren<UILineBetweenScript>(true);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_FALSE(lines[0]->gameObject()->activeSelf()) << "the first entry has no line";
  RectTransform* line = RectTransform::Of(lines[1]);
  // Items 0 and 1 stand at y 0 and 100, so the line is centred at 50 and is 100 long. It points
  // from item 1 back to item 0, straight down, which reads as 270 degrees.
  EXPECT_EQ(line->anchoredPosition(), Vector2(0.0f, 50.0f));
  EXPECT_FLOAT_EQ(line->sizeDelta().x, 100.0f);
  EXPECT_NEAR(line->localEulerAngles().z, 270.0f, 1e-3f);
}

TEST_F(RecyclingListTest, RecordedPositionsPlaceTheItemsAndTheLastPassedOneStartsTheWindow) {
  ScrollRectPrePosition* list = nullptr;
  {
    engine::ConstructionScope scope;
    list = Build<ScrollRectPrePosition>(7, 3);
    list->positions = {{0, 0}, {0, 200}, {0, 400}, {0, 600}, {0, 800}, {0, 1000}, {0, 1200}};
  }
  // The content ends 200 past the last recorded place: 1200 + 200 = 1400.
  EXPECT_FLOAT_EQ(content->sizeDelta().y, 1400.0f);
  EXPECT_EQ(list->activeItems[2]->Rt().anchoredPosition(), Vector2(0.0f, 500.0f));
  // 400 is the last recorded place that a scroll of 450 has passed, so the window starts at entry
  // 2 and view 0 moves on to entry 3.
  content->SetAnchoredPosition({0.0f, -450.0f});
  list->WhenValueChanged(false);
  EXPECT_EQ(Indexes(*list), (std::vector<int>{3, 4, 2}));
  // Here the list keeps its present window of entries 2 to 4 and does not move on to the last
  // three entries.
  content->SetAnchoredPosition({0.0f, -5000.0f});
  list->WhenValueChanged(false);
  EXPECT_EQ(Indexes(*list), (std::vector<int>{3, 4, 2})) << "past the last full window nothing moves";
}

}  // namespace
}  // namespace tovan
