// The tutorial-step switch: its value reaches its toggles, and its own object only when it is asked to follow.
#include <vector>

#include <gtest/gtest.h>

#include "animation/actions/ActiveOnTutStep.h"
#include "tests/animation/base/AnimatorTestKit.h"

namespace animtest {
namespace {

// Calls SetActive with a step number, an action kind and shared flags, then checks the values the
// toggles received and whether the object is active. Each component gets its match lists in the
// callback passed to Make, while activeThis and reverse are also changed between calls.
class ActiveOnTutStepTest : public AnimatorFixture {};

TEST_F(ActiveOnTutStepTest, TogglesGetTheValueAndTheObjectFollowsOnlyWithActiveThis) {
  Toggled* toggle = Make<Toggled>();
  tovan::ActiveOnTutStep* step = Make<tovan::ActiveOnTutStep>([toggle](tovan::ActiveOnTutStep& s) {
    s.activeOnAction = {4};
    s.toggles = {toggle};
  });
  // Action 4 is listed, so this call gives true; the next one matches nothing and gives false.
  step->SetActive(0, 4, 0);
  step->SetActive(-1, -1, 0);
  EXPECT_EQ(toggle->values, (std::vector<bool>{true, false}));
  EXPECT_TRUE(step->gameObject()->activeSelf());

  step->activeThis = true;
  step->reverse = true;
  step->SetActive(-1, -1, 0);
  EXPECT_TRUE(step->gameObject()->activeSelf()) << "reversed, a finished tutorial shows it";
  EXPECT_EQ(toggle->values.back(), true);
  step->SetActive(3, 4, 0);
  EXPECT_FALSE(step->gameObject()->activeSelf());
}

TEST_F(ActiveOnTutStepTest, OnByStepNumberElseActionKindElseSharedFlagsReversedOnRequest) {
  tovan::ActiveOnTutStep* step = Make<tovan::ActiveOnTutStep>([](tovan::ActiveOnTutStep& s) {
    s.activeOnIndex = {2};
    s.activeOnAction = {7};
    // Only the bit worth 4 is set: 0b0101 shares it and shows the object, 0b0011 does not.
    s.tutEnables = 0b0100;
    s.activeThis = true;
  });
  struct Case {
    int stepIndex, stepType, enables;
    bool shown;
  };
  for (const Case& c : {Case{2, -1, 0, true}, Case{3, -1, 0, false}, Case{3, 7, 0, true}, Case{3, 1, 0b0101, true},
                        Case{3, 1, 0b0011, false}, Case{-1, -1, 0, false}}) {
    for (bool reverse : {false, true}) {
      step->reverse = reverse;
      step->SetActive(c.stepIndex, c.stepType, c.enables);
      // Unequal bools act as an exclusive or: a case shown normally must be hidden when reversed,
      // and the other way round.
      EXPECT_EQ(step->gameObject()->activeSelf(), c.shown != reverse)
          << c.stepIndex << " " << c.stepType << " " << c.enables << " reverse " << reverse;
    }
  }
}

}  // namespace
}  // namespace animtest
