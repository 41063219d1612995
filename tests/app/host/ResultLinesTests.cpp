// The lines a self-playing run prints for its levels and its summary: one thing counted in the singular, none or
// many in the plural.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/host/Autoplayer.h"
#include "app/host/LoopTally.h"

namespace tovan::host {
namespace {

// Feeds fixed results and tallies to the two printers and compares the text they write into a
// string stream. The level test matches a whole line. The summary test searches for two fragments,
// since the purchases line goes on after "for gems, ".
TEST(ResultLines, ALevelLineCountsItsStarsAndMoves) {
  struct Case {
    LevelResult result;
    const char* line;
  };
  // Stars run 1, 0, 3 and moves 1, 2, 0, so both words meet one, none and many.
  const Case cases[] = {
      {{4, true, 1, 1, 12.5f}, "level 4: won, 1 star, 1 move, 12.5 s\n"},
      {{2, false, 0, 2, 3.0f}, "level 2: lost, 0 stars, 2 moves, 3.0 s\n"},
      {{7, true, 3, 0, 20.0f}, "level 7: won, 3 stars, 0 moves, 20.0 s\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    Autoplayer::PrintResult(out, c.result);
    EXPECT_EQ(out.str(), c.line);
  }
}

TEST(ResultLines, TheSummaryCountsEachAdAndShopItem) {
  struct Case {
    int count;
    const char* ads;
    const char* purchases;
  };
  const Case cases[] = {
      {1, "ads: 1 interstitial, 1 rewarded video, 1 app-open ad\n", "purchases: 1 shop item for coins, 1 for gems, "},
      {2, "ads: 2 interstitials, 2 rewarded videos, 2 app-open ads\n",
       "purchases: 2 shop items for coins, 2 for gems, "},
      {0, "ads: 0 interstitials, 0 rewarded videos, 0 app-open ads\n",
       "purchases: 0 shop items for coins, 0 for gems, "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    LoopTally tally;
    tally.interstitials = tally.rewardedVideos = tally.appOpenAds = c.count;
    // The two purchase counts are separate: with both at 2 the line reads "2 shop items for coins,
    // 2 for gems", not a total and a share.
    tally.purchases = tally.gemPurchases = c.count;
    std::ostringstream out;
    tally.Print(out);
    EXPECT_NE(out.str().find(c.ads), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(c.purchases), std::string::npos) << out.str();
  }
}

}  // namespace
}  // namespace tovan::host
