// The tutorial-step switch: its value reaches its toggles, and its own object only when it is asked to follow.
#include <vector>

#include <gtest/gtest.h>

#include "animation/actions/ActiveOnTutStep.h"
#include "tests/animation/base/AnimatorTestKit.h"

namespace animtest {
namespace {

class ActiveOnTutStepTest : public AnimatorFixture {};

TEST_F(ActiveOnTutStepTest, TogglesGetTheValueAndTheObjectFollowsOnlyWithActiveThis) {
  Toggled* toggle = Make<Toggled>();
  tovan::ActiveOnTutStep* step = Make<tovan::ActiveOnTutStep>([toggle](tovan::ActiveOnTutStep& s) {
    s.activeOnAction = {4};
    s.toggles = {toggle};
  });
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

}  // namespace
}  // namespace animtest
