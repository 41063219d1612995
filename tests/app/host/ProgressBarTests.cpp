// The progress bar of a level range: how full it is, what it counts, and values outside the range.
#include <gtest/gtest.h>

#include "app/host/ProgressBar.h"

namespace tovan::host {
namespace {

TEST(ProgressBar, FillsByLevelsPlayedAndCountsTheOutcomes) {
  struct Case {
    int done, total, won, cells;
    const char* drawn;
  };
  const Case cases[] = {
      {0, 30, 0, 10, "[----------] 0/30 levels, 0 won, 0 lost"},
      {10, 30, 9, 10, "[###-------] 10/30 levels, 9 won, 1 lost"},
      // Rounded down: one level short of the end never shows a full bar.
      {29, 30, 29, 10, "[#########-] 29/30 levels, 29 won, 0 lost"},
      {30, 30, 28, 10, "[##########] 30/30 levels, 28 won, 2 lost"},
      {1, 1, 1, 4, "[####] 1/1 levels, 1 won, 0 lost"},
      // Counts outside the range are held to it.
      {5, 3, 5, 3, "[###] 3/3 levels, 3 won, 0 lost"},
      {-2, 3, 0, 3, "[---] 0/3 levels, 0 won, 0 lost"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawn);
    EXPECT_EQ(ProgressBar(c.done, c.total, c.won, c.cells), c.drawn);
  }
}

TEST(ProgressBar, HasTheDefaultWidth) {
  const std::string bar = ProgressBar(15, 30, 15);
  EXPECT_EQ(bar, "[" + std::string(15, '#') + std::string(15, '-') + "] 15/30 levels, 15 won, 0 lost");
}

}  // namespace
}  // namespace tovan::host
