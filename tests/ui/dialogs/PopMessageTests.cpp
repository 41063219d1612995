// Pop messages: slots that show a text for two seconds of game time, the parent that stays up while any slot
// shows, a repeat that restarts the time, and slot numbers outside the slots.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "ui/dialogs/PopMessage.h"

namespace dialogtest {
namespace {

using tovan::PopMessage;
using tovan::PopMessageParent;

class PopMessages : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    {
      engine::ConstructionScope scope;
      parent = engine::GameObject::Create("PopMessages")->AddComponent<PopMessageParent>();
      for (int i = 0; i < 2; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Slot", parent->transform());
        PopMessage* slot = object->AddComponent<PopMessage>();
        slot->text = object->AddComponent<engine::ui::Text>();
        slots.push_back(slot);
        parent->popMessages.emplace_back(slot);
      }
    }
    parent->Register();
  }
  bool ParentShown() const { return parent->gameObject()->activeSelf(); }
  bool SlotShown(int i) const { return slots[i]->gameObject()->activeSelf(); }
  std::string Text(int i) const { return slots[i]->text->text(); }

  PopMessageParent* parent = nullptr;
  std::vector<PopMessage*> slots;
};

TEST_F(PopMessages, RegistrationHidesEverythingAndGivesEachSlotItsParent) {
  EXPECT_FALSE(ParentShown());
  EXPECT_FALSE(SlotShown(0));
  EXPECT_EQ(slots[1]->Parent(), parent);
}

TEST_F(PopMessages, TheParentStaysUpUntilTheLastSlotHides) {
  parent->Show(0, "first");
  EXPECT_TRUE(ParentShown());
  EXPECT_TRUE(SlotShown(0));
  EXPECT_EQ(Text(0), "first");
  RunFor(1.0f);
  parent->Show(1, "second");
  RunFor(1.0f + 2 * kFrame);
  EXPECT_FALSE(SlotShown(0)) << "2 s after its show";
  EXPECT_TRUE(ParentShown());
  RunFor(1.0f - 4 * kFrame);
  EXPECT_TRUE(SlotShown(1));
  RunFor(4 * kFrame);
  EXPECT_FALSE(SlotShown(1));
  EXPECT_FALSE(ParentShown()) << "3 s after the first show";
}

TEST_F(PopMessages, ARepeatInTheSameSlotReplacesTheTextAndRestartsItsTime) {
  parent->Show(0, "one");
  RunFor(1.5f);
  parent->Show(0, "two");
  EXPECT_EQ(Text(0), "two");
  RunFor(1.5f);
  EXPECT_TRUE(SlotShown(0)) << "the first timer was dropped";
  RunFor(0.5f + 2 * kFrame);
  EXPECT_FALSE(SlotShown(0));
  EXPECT_FALSE(ParentShown());
}

TEST_F(PopMessages, TheTimeIsGameTime) {
  SetTimeScale(0.0f);
  parent->Show(1, "paused");
  RunFor(5.0f);
  EXPECT_TRUE(SlotShown(1));
}

TEST_F(PopMessages, ASlotNumberOutsideTheSlotsIsLoggedAndIgnored) {
  for (int index : {-1, 2, 100}) {
    parent->Show(index, "nowhere");
    EXPECT_FALSE(ParentShown()) << index;
  }
  EXPECT_EQ(log().Count("no pop message slot"), 3);
}

}  // namespace
}  // namespace dialogtest
