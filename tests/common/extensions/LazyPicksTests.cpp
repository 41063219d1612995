// The lazy picks: weighted picks without repeats clear a weight only when the next item is asked for, random subsets
// never repeat and log only once enumerated, and appends yield the list then the new item.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/extensions/MyArrayExtensions.h"
#include "common/extensions/RotateRandomExtensions.h"
#include "tests/support/EngineFixture.h"

namespace tovan {
namespace {

using LazyPicksTest = testkit::EngineFixture;

// The picks work on the caller's own weights, so the vector shows how far the enumeration has
// gone. A caller who needs the weights afterwards has to pass a copy.
TEST_F(LazyPicksTest, UniqueWeightedPicksClearWeightsAsTheyGo) {
  const std::vector<char> items{'A', 'B'};
  std::vector<int> weights{15, 10};
  auto picks = RotateExtensions::TakeUniqueByWeight<char>(items, weights, 2);
  EXPECT_EQ(weights, (std::vector<int>{15, 10})) << "nothing is drawn before enumeration";
  auto it = picks.begin();
  const char first = *it;
  EXPECT_EQ(weights, (std::vector<int>{15, 10})) << "the first pick's weight stays until the next is asked for";
  ++it;
  ASSERT_FALSE(it == picks.end());
  const char second = *it;
  EXPECT_NE(first, second);
  // Asking for the second item cleared the first one's weight, which is what rules out a repeat.
  // The second item still has its own weight at this point.
  EXPECT_EQ(weights[first == 'A' ? 0 : 1], 0);
  EXPECT_EQ(weights[second == 'A' ? 0 : 1], second == 'A' ? 15 : 10);
  // This step clears the second weight and then ends the sequence, since both picks have been
  // made.
  ++it;
  EXPECT_TRUE(it == picks.end());
  EXPECT_EQ(weights, (std::vector<int>{0, 0}));
  EXPECT_TRUE(log().Problems().empty());
}

TEST_F(LazyPicksTest, UniqueWeightedPicksFollowTheWeightsAndTheirEdges) {
  const std::vector<char> items{'A', 'B'};
  int firstIsA = 0;
  // A should win 15 of 25 draws, so about 1200 of 2000. The standard deviation is near 22, which
  // makes the tolerance of 90 about four of them. The weights are rebuilt each round because
  // enumeration changes them.
  for (int i = 0; i < 2000; ++i) {
    std::vector<int> weights{15, 10};
    firstIsA += RotateExtensions::TakeUniqueByWeight<char>(items, weights, 1).ToList().front() == 'A';
  }
  EXPECT_NEAR(firstIsA, 1200, 90);

  std::vector<int> weights{1, 1};
  // Asking for three of two items logs an error but still yields both.
  EXPECT_EQ(RotateExtensions::TakeUniqueByWeight<char>(items, weights, 3).ToList().size(), 2u);
  EXPECT_EQ(log().Messages(engine::LogType::Error), std::vector<std::string>{"take > arrs.Count"});
  std::vector<int> none{0, 0};
  // With no weight left there is nothing to draw, so the sequence is empty.
  EXPECT_TRUE(RotateExtensions::TakeUniqueByWeight<char>(items, none, 2).ToList().empty());
  const std::vector<char> one{'Z'};
  std::vector<int> ignored{0};
  // A single item is yielded whatever its weight, even 0, and a take of 5 still gives it just
  // once.
  EXPECT_EQ(RotateExtensions::TakeUniqueByWeight<char>(one, ignored, 5).ToList(), std::vector<char>{'Z'});
}

TEST_F(LazyPicksTest, RandomSubsetsNeverRepeat) {
  const std::vector<int> list{1, 2, 3, 4, 5};
  const std::vector<int> three = MyArrayExtensions::TakeRandom<int>(list, 3).ToList();
  EXPECT_EQ(three.size(), 3u);
  // The source has no duplicates, so a set of the same size proves that no element was taken
  // twice.
  EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);

  auto tooMany = MyArrayExtensions::TakeRandom<int>(list, 7);
  EXPECT_TRUE(log().Problems().empty()) << "nothing happens before enumeration";
  std::vector<int> all = tooMany.ToList();
  EXPECT_EQ(log().Messages(engine::LogType::Error), std::vector<std::string>{"Out of Array"});
  // The order of the picks is random, so they are sorted before the comparison.
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, list) << "the sequence ends with the list";
}

TEST(LazyPicks, AppendsYieldTheListThenTheItem) {
  const std::vector<int> list{1, 2};
  // The list already holds a 2 and gets another: appending does not filter duplicates.
  EXPECT_EQ(MyArrayExtensions::IeArrayAdd<int>(list, 2).ToList(), (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(MyArrayExtensions::ArrayAdd<int>(list, 3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(list, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace tovan
