// The end-of-level buttons' rules: the rate levels with their repeating tail, and the next level that starts
// unpaused whatever prompt came before it.
#include <vector>

#include <gtest/gtest.h>

#include "kernel/events/SubjectController.h"
#include "kernel/view/BaseView.h"
#include "tests/support/EngineFixture.h"
#include "ui/popups/EndOfLevelButtons.h"

namespace endofleveltest {

TEST(EndOfLevelButtons, RateLevelsRepeatAtTheLastStepOnlyWhenAskedAndNeverForASingleEntry) {
  const std::vector<int> defaults{1, 5, 10, 15, 30};
  struct Case {
    std::vector<int> levels;
    int level;
    bool loop;
    bool rate;
  };
  const Case cases[] = {
      {defaults, 5, false, true}, {defaults, 7, false, false}, {defaults, 45, false, false}, {defaults, 45, true, true},
      {defaults, 60, true, true}, {defaults, 50, true, false}, {defaults, 0, true, false},   {{5}, 10, true, false},
      {{5}, 5, true, true},       {{}, 3, true, false},        {{10, 9}, 40, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tovan::IsRepeatingLevel(c.levels, c.level, c.loop), c.rate) << c.level << (c.loop ? " loop" : "");
  }
}

class NextLevel : public testkit::EngineFixture {};

TEST_F(NextLevel, TheNextLevelCommandLiftsThePauseBeforeItGoesOut) {
  std::vector<bool> pausedWhenSent;
  rx::Disposable subscription = tovan::SubjectController::GameActionEvent().Subscribe([&](tovan::GameActionEvent e) {
    if (e == tovan::GameActionEvent::NextGame) pausedWhenSent.push_back(tovan::BaseView::Pause().Value());
  });
  tovan::BaseView::Pause().SetValue(true);
  tovan::SendNextGame();
  EXPECT_EQ(pausedWhenSent, (std::vector<bool>{false}));
  subscription.Dispose();
}

}  // namespace endofleveltest
