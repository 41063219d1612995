// The level's collection goals: counting down, finishing once and hiding, and the controller's queries.
#include <gtest/gtest.h>

#include "game/puzzle/TargetController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineFixture.h"

namespace Mobrix {
namespace {

// Follows collection goals from being assigned a key and count to running out and being hidden. A
// single item is tested first for its countdown, its one finish signal and its timed shrink; the
// controller is then tested over several items, passing collected keys on and answering which
// goals remain. Time advances in these tests only where they run it, so a goal can be finished
// while its object is still showing.
class TargetTest : public testkit::EngineFixture {
 protected:
  TargetItem* MakeItem(const char* name) {
    auto* item = engine::GameObject::Create(name)->AddComponent<TargetItem>();
    // The item shows its count through this text, so it is attached before any key is set.
    item->tweenText = engine::GameObject::Create("Count", item->transform())->AddComponent<tovan::TweenDisplayText>();
    return item;
  }

  const ObjectDescriptor bin{ObjectType::TrashBin, 0, 0, {}, 0, 0};
  const ObjectDescriptor redCar{ObjectType::Car, 1, 3, {}, 0, 0};
};

TEST_F(TargetTest, RunningOutFinishesOnceAndHidesAfterTheShrink) {
  TargetItem& item = *MakeItem("Bin");
  item.SetKey(bin, 3);
  int finishes = 0;
  // Only true values are counted, so a false signal sent on subscribing or resetting does not
  // affect the total.
  auto watch = item.finish.Subscribe([&](const bool& on) { finishes += on ? 1 : 0; });

  item.Minus(ObjectKey(ObjectType::Car, 0, 0), 2);
  EXPECT_EQ(item.Current(), 3) << "another key leaves the count alone";

  // The key matches on type and second value while the third differs, 7 against 0. Taking 5 from 3
  // is held at 0.
  item.Minus(ObjectKey(ObjectType::TrashBin, 0, 7), 5);
  EXPECT_EQ(item.Current(), 0) << "the count stops at 0 and the colour never matters";
  EXPECT_EQ(item.tweenText->TrueValue(), 0);
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(item.IsFinish());

  // The shrink is still running at 0.65 seconds and over by 0.75, so hiding must wait for its end.
  RunFor(0.65f);
  EXPECT_TRUE(item.gameObject()->activeSelf()) << "still shrinking";
  RunFor(0.1f);
  EXPECT_FALSE(item.gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(item.transform()->localScale().x, 0.0f);

  item.Minus(bin, 1);
  EXPECT_EQ(item.Current(), 0);
  EXPECT_EQ(finishes, 1) << "a spent target does not finish again";
  // The callback holds a reference to a local counter, so the subscription is ended before that
  // counter goes away.
  watch.Dispose();
}

TEST_F(TargetTest, AFreshKeyStopsAPendingHide) {
  TargetItem& item = *MakeItem("Bin");
  item.SetKey(bin, 1);
  item.Minus(bin, 1);
  // This stops partway through the shrink, with the item already marked finished and its hide
  // pending.
  RunFor(0.3f);
  item.SetKey(redCar, 2);
  // Long enough for the old hide to have fired, at 1.3 seconds after the count ran out. The new
  // key must have cancelled it, restored full scale and cleared the finished state.
  RunFor(1.0f);
  EXPECT_TRUE(item.gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(item.transform()->localScale().x, 1.0f);
  EXPECT_FALSE(item.finish.Value());
  EXPECT_EQ(item.Current(), 2);
}

TEST_F(TargetTest, TheControllerAnswersOverItsActiveTargets) {
  TargetController& controller = *engine::GameObject::Create("Targets")->AddComponent<TargetController>();
  controller.targets = {MakeItem("A"), MakeItem("B"), MakeItem("C")};
  // Two goals for three items: the item left over is made inactive and hidden.
  controller.SetData({{bin, 2}, {redCar, 1}});
  EXPECT_FALSE(controller.targets[2]->Active());
  EXPECT_FALSE(controller.targets[2]->gameObject()->activeSelf());
  EXPECT_EQ(controller.CountActive(), 2);
  EXPECT_EQ(controller.FirstUnfinished(), controller.targets[0].Get());

  // This uses up the first goal, so the first unfinished target moves on to the second item.
  controller.Minus(bin, 2);
  EXPECT_EQ(controller.FirstUnfinished(), controller.targets[1].Get());
  const std::vector<ObjectDescriptor> left = controller.FindUnfinishedTarget();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0], redCar);
  EXPECT_FALSE(controller.IsFinish());

  // The third value differs from the descriptor's 3, and the key still matches the car goal.
  controller.Minus(ObjectKey(ObjectType::Car, 1, 0), 1);
  EXPECT_TRUE(controller.IsFinish());
  EXPECT_EQ(controller.FirstUnfinished(), nullptr);
  // No time has been run since the goals were met, so the count drops on finishing and does not
  // wait for the items to be hidden.
  EXPECT_EQ(controller.CountActive(), 0);
}

TEST_F(TargetTest, FocusMarksOnlyTheMatchingTargetAndTurnsItsCoverUp) {
  TargetController& controller = *engine::GameObject::Create("Targets")->AddComponent<TargetController>();
  controller.targets = {MakeItem("A"), MakeItem("B")};
  for (auto& target : controller.targets) {
    // Every item gets its own mark and cover, so the checks can tell a change to one target from a
    // change to all.
    target->onFocus = {engine::GameObject::Create("Mark", target->transform())};
    target->flipGo = engine::GameObject::Create("Cover", target->transform());
  }
  controller.SetData({{bin, 2}, {redCar, 1}});
  // All covers go up before the focus, so the focus has to take down just the matching one and
  // leave the other standing.
  controller.SetFlipAll();
  controller.FocusOn(ObjectKey(ObjectType::Car, 1, 0));
  EXPECT_FALSE(controller.targets[0]->onFocus[0]->activeSelf());
  EXPECT_TRUE(controller.targets[0]->flipGo->activeSelf());
  EXPECT_TRUE(controller.targets[1]->onFocus[0]->activeSelf());
  EXPECT_FALSE(controller.targets[1]->flipGo->activeSelf());
}

}  // namespace
}  // namespace Mobrix
