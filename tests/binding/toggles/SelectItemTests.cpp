// The select items: the pop-up move of the newer one and the older one's gate.
#include <gtest/gtest.h>

#include "binding/toggles/ToggleScriptSelectItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineFixture.h"

namespace bindingtest {

// Switches items on and off and lets frames pass, reading the height of the item and its busy flag
// to see how far the move has got. Both item types are built by the same helper with one default
// data set, whose full move ends at a height of 2. The newer type may be turned round in mid-move,
// while the older one drops a value that arrives when it is busy.
class SelectItem : public testkit::EngineFixture {
 protected:
  template <class S>
  S* Make() {
    auto* item = engine::GameObject::Create("Item")->AddComponent<S>();
    item->dataSet = {tovan::BlockTweenDataSet{}};
    return item;
  }
  static float Y(const tovan::ToggleScript* item) { return item->transform()->localPosition().y; }
};

TEST_F(SelectItem, TheMoveRunsAtItsSpeed) {
  struct Case {
    const char* name;
    float motionSpeed;
    int frames;
    float y;
    bool busy;
  };
  const Case cases[] = {
      {"at once without speed", 0.0f, 0, 2.0f, false},
      {"at once with a negative speed", -5.0f, 0, 2.0f, false},
      {"under way", 16.0f, 2, 1.0f, true},
      {"arrived", 16.0f, 5, 2.0f, false},
  };
  // Each case takes a new item, so no progress is carried over. At speed 16 two frames cover half
  // of the way to 2, and five are enough to arrive.
  for (const Case& c : cases) {
    auto* item = Make<tovan::ToggleScriptSelectItem>();
    item->motionSpeed = c.motionSpeed;
    item->OnChanged(true);
    RunFrames(c.frames);
    EXPECT_FLOAT_EQ(Y(item), c.y) << c.name;
    EXPECT_EQ(item->busy(), c.busy) << c.name;
  }
}

TEST_F(SelectItem, OffStartsFromWhereOnGotAndOnNeverFinishes) {
  auto* item = Make<tovan::ToggleScriptSelectItem>();
  item->motionSpeed = 16.0f;
  item->OnChanged(true);
  RunFrames(1);
  const float reached = Y(item);
  EXPECT_GT(reached, 0.0f);
  // Turning off must begin at the height reached so far. A start from the finished height of 2
  // would leave the item above that point after one frame.
  item->OnChanged(false);
  RunFrames(1);
  EXPECT_LT(Y(item), reached);
  RunFrames(10);
  EXPECT_FLOAT_EQ(Y(item), 0.0f);
  EXPECT_FLOAT_EQ(item->transform()->localScale().x, 0.0f);

  item->useLast = true;
  item->OnChanged(true);
  RunFrames(10);
  item->OnChanged(true);
  EXPECT_FALSE(item->busy()) << "a repeated on does nothing";
  // The release has to bring the item back to 0 even after an offset was added to its position.
  item->SetAddLocalPos(0.0f, 1.0f, 0.0f, true);
  item->Release();
  EXPECT_FLOAT_EQ(Y(item), 0.0f);
  item->OnChanged(true);
  EXPECT_TRUE(item->busy()) << "the release forgot the last value";
}

TEST_F(SelectItem, TheOldItemIsFreeAgainAfterAStopOrARelease) {
  auto* item = Make<tovan::ToggleScriptSelectItemOld>();
  item->OnChanged(true);
  EXPECT_TRUE(item->busy());
  // The off value is not queued: the item goes on with its move and stays busy until it is
  // released, stopped or done.
  item->OnChanged(false);
  EXPECT_TRUE(item->busy()) << "dropped while moving";
  item->Release();
  EXPECT_FALSE(item->busy());
  EXPECT_FLOAT_EQ(Y(item), 0.0f);
  item->OnChanged(true);
  EXPECT_TRUE(item->busy());
  item->SetEnabled(false);
  EXPECT_FALSE(item->busy()) << "a stopped move frees the item";
  item->SetEnabled(true);
  item->OnChanged(true);
  RunFor(2.0f);
  EXPECT_FALSE(item->busy());
  EXPECT_FLOAT_EQ(Y(item), 2.0f);
  item->custom = true;
  item->OnChanged(false);
  EXPECT_FLOAT_EQ(Y(item), 0.0f) << "custom applies at once";
}

}  // namespace bindingtest
