// The scripted animation groups: the clock that wraps into (0, loop] and restarts on enable, items as pure
// functions of that clock (active window, move, scale, alpha), and the groups and channels with nothing to time.
#include <cmath>

#include <gtest/gtest.h>

#include "animation/animators/ScriptAnimationGroup.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "tests/animation/base/AnimatorTestKit.h"

namespace animtest {
namespace {

using tovan::ScriptAnimationGroup;
using tovan::ScriptAnimationItem;

// Builds items and groups for two kinds of check. Some tests call OnChanged with a hand-picked
// time, so the item is judged as a function of that time with no group or frame involved; the
// others put items in a group and let frames drive its clock t. The fields are set through the
// configure callback because a component may read them during its own set-up.
class ScriptGroups : public AnimatorFixture {
 protected:
  ScriptAnimationItem* Item(const std::function<void(ScriptAnimationItem&)>& configure) {
    return Make<ScriptAnimationItem>(configure, "Item");
  }
  // The callback moves out of a parameter it holds by reference, so it is good for one run, made
  // before Group returns.
  ScriptAnimationGroup* Group(std::vector<engine::Ref<ScriptAnimationItem>> items) {
    return Make<ScriptAnimationGroup>([&items](ScriptAnimationGroup& g) { g.Items = std::move(items); }, "Group");
  }
};

// The window is half open: with Delay 1 and ActiveTime 2 it covers 1.0 up to, but not including,
// 3.0. The item is already switched off by the first case, so OnChanged must still work on an
// inactive object to bring it back at 1.0.
TEST_F(ScriptGroups, AnItemIsShownOnlyInsideItsWindowOfItsOwnTime) {
  ScriptAnimationItem* item = Item([](ScriptAnimationItem& i) {
    i.Delay = 1.0f;
    i.ActiveTime = 2.0f;
  });
  struct Case {
    float time;
    bool shown;
  };
  for (const Case& c : {Case{0.5f, false}, Case{0.99f, false}, Case{1.0f, true}, Case{2.5f, true}, Case{2.99f, true},
                        Case{3.0f, false}, Case{4.0f, false}}) {
    item->OnChanged(c.time);
    EXPECT_EQ(item->gameObject()->activeSelf(), c.shown) << "group time " << c.time;
  }
}

// Three overlapping channels run on one item: move from 0.5 to 1.5, scale from 0 to 2 and fade
// from 1 to 1.5. At 1.25 the move is at 0.75 of its way (x 75), the scale at 1 + 2 * 1.25 / 2 =
// 2.25 and the fade half done (alpha 0.5). On a rect transform the move is read back as the
// anchored position.
TEST_F(ScriptGroups, AMoveScaleAndFadeAreLinearInsideTheirWindowsAndHeldOutside) {
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Create("Panel");
  ScriptAnimationItem* item = [&] {
    engine::ConstructionScope scope;
    auto* made = rect->gameObject()->AddComponent<ScriptAnimationItem>();
    made->Move = true;
    made->StartMove = {0.0f, 0.0f, 0.0f};
    made->EndMove = {100.0f, 0.0f, 0.0f};
    made->MoveDelay = 0.5f;
    made->MoveTime = 1.0f;
    made->Scale = true;
    made->StartScale = {1.0f, 1.0f, 1.0f};
    made->EndScale = {3.0f, 3.0f, 3.0f};
    made->ScaleTime = 2.0f;
    made->Fade = true;
    made->FadeDelay = 1.0f;
    made->FadeTime = 0.5f;
    rect->gameObject()->AddComponent<engine::ui::Image>();
    return made;
  }();
  auto* image = rect->gameObject()->GetComponent<engine::ui::Image>();
  struct Case {
    float time, x, scale, alpha;
  };
  const std::vector<Case> cases = {Case{0.0f, 0.0f, 1.0f, 1.0f},   Case{0.25f, 0.0f, 1.25f, 1.0f},
                                   Case{1.0f, 50.0f, 2.0f, 1.0f},  Case{1.25f, 75.0f, 2.25f, 0.5f},
                                   Case{1.5f, 100.0f, 2.5f, 0.0f}, Case{3.0f, 100.0f, 3.0f, 0.0f}};
  // Forwards, then backwards: the look depends on the time alone, not on the times seen before.
  for (bool backwards : {false, true}) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
      // The backward pass starts at 3.0, where all three channels hold their ends, so an end value
      // that stuck would fail at the earlier times.
      const Case& c = cases[backwards ? cases.size() - 1 - i : i];
      item->OnChanged(c.time);
      EXPECT_FLOAT_EQ(rect->anchoredPosition().x, c.x) << "anchored x at " << c.time;
      EXPECT_FLOAT_EQ(rect->localScale().x, c.scale) << "scale at " << c.time;
      EXPECT_FLOAT_EQ(image->color().a, c.alpha) << "alpha at " << c.time;
    }
  }
  // The scale ends last, at 2.0; move and fade are both over at 1.5.
  EXPECT_FLOAT_EQ(item->GetLargestTime(), 2.0f);
}

// At exactly 0.5 the progress would be 0 / 0 if it were divided out, so a channel of zero length
// has to choose its end value without that division.
TEST_F(ScriptGroups, AChannelOfNoLengthIsAtItsEndFromItsDelayOn) {
  ScriptAnimationItem* item = Item([](ScriptAnimationItem& i) {
    i.Move = true;
    i.StartMove = {0.0f, 0.0f, 0.0f};
    i.EndMove = {10.0f, 0.0f, 0.0f};
    i.MoveDelay = 0.5f;
    i.MoveTime = 0.0f;
  });
  for (float time : {0.25f, 0.5f, 0.75f}) {
    item->OnChanged(time);
    const float x = item->transform()->localPosition().x;
    EXPECT_EQ(x, time < 0.5f ? 0.0f : 10.0f) << "at " << time;
  }
}

// When both components are present the canvas group takes the fade and the image keeps its own
// alpha of 1.
TEST_F(ScriptGroups, AFadeOnACanvasGroupLeavesTheImageAlone) {
  ScriptAnimationItem* item = Item([](ScriptAnimationItem& i) {
    i.Fade = true;
    i.gameObject()->AddComponent<engine::ui::CanvasGroup>();
    i.gameObject()->AddComponent<engine::ui::Image>();
  });
  item->OnChanged(0.5f);
  EXPECT_FLOAT_EQ(item->gameObject()->GetComponent<engine::ui::CanvasGroup>()->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(item->gameObject()->GetComponent<engine::ui::Image>()->color().a, 1.0f);
}

// The loop is as long as the longer item, 2 s, so the 0.5 s item does not shorten it.
TEST_F(ScriptGroups, TheClockLoopsAfterTheLongestItemAndRestartsWhenEnabledAgain) {
  ScriptAnimationItem* mover = Item([](ScriptAnimationItem& i) {
    i.Move = true;
    i.StartMove = {0.0f, 0.0f, 0.0f};
    i.EndMove = {2.0f, 0.0f, 0.0f};
    i.MoveTime = 2.0f;
  });
  ScriptAnimationItem* shorter = Item([](ScriptAnimationItem& i) {
    i.Scale = true;
    i.ScaleTime = 0.5f;
  });
  ScriptAnimationGroup* group = Group({mover, shorter});
  // The mover covers 2 units in 2 s, so x equals the group's clock in each check below.
  auto x = [mover] { return mover->transform()->localPosition().x; };
  RunFor(1.0f);
  EXPECT_FLOAT_EQ(group->t, 1.0f);
  EXPECT_FLOAT_EQ(x(), 1.0f);
  RunFor(1.0f);
  // A frame is 1/64 s, which a float holds exactly, so the sum lands on 2.0 itself and tests the
  // boundary: the clock wraps when it passes the loop's length, not when it reaches it.
  EXPECT_FLOAT_EQ(group->t, 2.0f) << "the loop's end is still inside it";
  EXPECT_FLOAT_EQ(x(), 2.0f);
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(group->t, 0.5f) << "group time 2.5 s shows the look at 0.5 s";
  EXPECT_FLOAT_EQ(x(), 0.5f);

  group->gameObject()->SetActive(false);
  // The disable itself clears the clock; no frame has run in between.
  EXPECT_EQ(group->t, 0.0f);
  group->gameObject()->SetActive(true);
  Step();
  EXPECT_FLOAT_EQ(group->t, kFrame) << "from 0 again, from the first frame after the enable";
  EXPECT_FLOAT_EQ(x(), kFrame);
}

TEST_F(ScriptGroups, ALongFrameWrapsTheClockAsOftenAsItNeeds) {
  ScriptAnimationItem* item = Item([](ScriptAnimationItem& i) {
    i.Scale = true;
    i.ScaleTime = 0.25f;
  });
  ScriptAnimationGroup* group = Group({item});
  Step(0.3f);
  EXPECT_NEAR(group->t, 0.05f, 1e-5f);
  // One frame's time is capped, so the cap is raised first to let a whole second through in a
  // single step.
  engine::Time::SetMaximumDeltaTime(2.0f);
  Step(1.0f);
  // 0.05 + 1.0 = 1.05, less four loops of 0.25, is 0.05 again; taking off a single loop would
  // leave 0.8.
  EXPECT_NEAR(group->t, 0.05f, 1e-5f) << "four loops in one frame";
}

// ActiveTime adds nothing to the loop's length, so this group has a length of 0 and no point to
// wrap at. At 3 s the clock is far past the item's window of 0 to 1.
TEST_F(ScriptGroups, ItemsOfNoLengthLetTheClockGrowWithoutEnd) {
  ScriptAnimationItem* item = Item([](ScriptAnimationItem& i) { i.ActiveTime = 1.0f; });
  ScriptAnimationGroup* group = Group({item});
  RunFor(3.0f);
  EXPECT_FLOAT_EQ(group->t, 3.0f);
  EXPECT_FALSE(item->gameObject()->activeSelf()) << "it sees the grown time";
}

TEST_F(ScriptGroups, AGroupWithNoItemsSaysSoAndRunsNoClock) {
  ScriptAnimationGroup* empty = Group({});
  // A list holding just a null reference counts as empty.
  ScriptAnimationGroup* holes = Group({nullptr});
  RunFor(1.0f);
  EXPECT_EQ(empty->t, 0.0f);
  EXPECT_EQ(holes->t, 0.0f);
  // One message from each of the two groups, although a second of frames has passed.
  EXPECT_EQ(log().Count("has no items to play"), 2);
  EXPECT_EQ(log().Count(engine::LogType::Exception), 0);

  ScriptAnimationGroup* idle = Make<ScriptAnimationGroup>([](ScriptAnimationGroup& g) { g.IdleOnEnable = false; });
  RunFor(1.0f);
  EXPECT_EQ(idle->t, 0.0f);
  EXPECT_EQ(log().Count("has no items to play"), 2) << "a group that runs no clock needs none";
}

}  // namespace
}  // namespace animtest
