// RandomExtensions and RotateRandomExtensions: shuffles are uniform permutations, weighted picks follow their
// weights and log when nothing has weight, rates and random rounding hit their exact ends.
#include <algorithm>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "common/extensions/RandomExtensions.h"
#include "common/extensions/RotateRandomExtensions.h"
#include "model/ProductExtensions.h"
#include "tests/support/EngineFixture.h"

namespace tovan {
namespace {

using RandomExtensionsTest = testkit::EngineFixture;

// Tests random helpers in two ways: exact checks where chance must play no part, and counts over
// many draws where it does. The count tolerances are about four to five standard deviations, wide
// enough that a correct helper very rarely fails. Tests that pass their own seeded generator
// repeat the same sequence on each run. The weighted picks use the engine fixture, because a pick
// that fails for lack of weight is also reported in the log.
TEST(RandomExtensions, ShuffleGivesEveryPermutationEqually) {
  engine::RandomGenerator rng(11);
  std::map<std::vector<int>, int> seen;
  constexpr int kRuns = 6000;
  for (int i = 0; i < kRuns; ++i) {
    // The list is rebuilt for each run, so each count is about one shuffle from the same starting
    // order.
    std::vector<int> list{0, 1, 2};
    TovanExtensions::Shuffle(list, &rng);
    ++seen[list];
  }
  // The loop below visits only orders that occurred, so a missing permutation has to be caught
  // here.
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, kRuns / 6, 150);
}

TEST(RandomExtensions, ShuffleOfFewerThanTwoDrawsNothing) {
  engine::RandomGenerator rng(3);
  const engine::RandomState before = rng.State();
  std::vector<int> empty;
  std::vector<int> one{7};
  TovanExtensions::Shuffle(empty, &rng);
  TovanExtensions::Shuffle(one, &rng);
  // An unchanged state proves that no number was drawn, so shuffling a short list does not shift
  // later results of a seeded run.
  EXPECT_EQ(rng.State(), before);
  EXPECT_EQ(one, std::vector<int>{7});
}

TEST(RandomExtensions, ShuffledIndexListIsAPermutation) {
  std::vector<int> indexes = TovanExtensions::ShuffledIndexList(10);
  // Once sorted, a permutation of 0 to 9 is exactly that sequence; a repeated or missing index
  // would show.
  std::sort(indexes.begin(), indexes.end());
  EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(TovanExtensions::ShuffledIndexList(0).empty());
}

TEST_F(RandomExtensionsTest, WeightedPicksFollowTheWeights) {
  const std::vector<char> items{'a', 'b', 'c'};
  const std::vector<int> weights{1, 0, 3};
  std::map<char, int> seen;
  // The weights add up to 4, so 4000 picks should give about 1000 times 'a' and 3000 times 'c'.
  for (int i = 0; i < 4000; ++i) ++seen[*TovanExtensions::TakeByWeight<char>(items, weights)];
  EXPECT_EQ(seen['b'], 0);
  EXPECT_NEAR(seen['a'], 1000, 120);
  EXPECT_NEAR(seen['c'], 3000, 120);

  // The weight of a product is its parameter, the fourth argument: 1, 0 and 3 here. The amounts
  // are all 1, so weighing by amount would make the picks even and fail the checks.
  const std::vector<Product> products{Product(Quantity::Gold, 1, 0, 1, 0), Product(Quantity::Diamond, 1, 0, 0, 0),
                                      Product(Quantity::Item, 1, 4, 3, 0)};
  std::map<int, int> positions;
  for (int i = 0; i < 4000; ++i) {
    // -2 is neither a valid position nor the -1 that reports failure, so an index left unwritten
    // would be noticed.
    int index = -2;
    const Product* pick = TovanExtensions::TakeByWeight(products, index);
    ASSERT_NE(pick, nullptr);
    // The pick points into the caller's vector and is valid only as long as that vector is
    // unchanged.
    EXPECT_EQ(pick, &products[static_cast<std::size_t>(index)]);
    ++positions[index];
  }
  EXPECT_EQ(positions[1], 0);
  EXPECT_NEAR(positions[0], 1000, 120);
  EXPECT_TRUE(log().Problems().empty());
}

TEST_F(RandomExtensionsTest, WeightedPicksWithoutWeight) {
  const std::vector<int> items{4, 5};
  // A single element is taken without looking at its weight.
  const std::vector<int> single{9};
  EXPECT_EQ(*TovanExtensions::TakeByWeight<int>(single, std::vector<int>{0}), 9);
  EXPECT_TRUE(log().Problems().empty());

  EXPECT_EQ(TovanExtensions::TakeByWeight<int>(items, std::vector<int>{0, 0}), nullptr);
  EXPECT_EQ(log().Messages(engine::LogType::Error), std::vector<std::string>{"Error:GetByWeight"});
  // The log is emptied so that the next check sees only the messages of its own call.
  log().Clear();

  // The float form falls back to the first element.
  EXPECT_EQ(*TovanExtensions::TakeByWeight<int>(items, std::vector<float>{0.0f, 0.0f}), 4);
  EXPECT_EQ(log().Messages(engine::LogType::Error), std::vector<std::string>{"Error"});
  log().Clear();

  // Both products leave the parameter at 0, so neither has any weight.
  const std::vector<Product> products{Product(Quantity::Gold, 1), Product(Quantity::Diamond, 1)};
  int index = 5;
  EXPECT_EQ(TovanExtensions::TakeByWeight(products, index), nullptr);
  // A failed pick must overwrite the old 5 with -1.
  EXPECT_EQ(index, -1);
  EXPECT_EQ(RotateExtensions::TakeByWeight(products), nullptr);
  EXPECT_EQ(log().Count("Error:GetByWeight"), 2);
}

TEST(RandomExtensions, RatesHitTheirEnds) {
  int zero = 0, one = 0, quarter = 0;
  for (int i = 0; i < 20000; ++i) {
    // GetByRate returns a truth value that is added as 0 or 1. Rate 0 must never hit and rate 1
    // must never miss, so a single wrong draw fails the exact checks below.
    zero += TovanExtensions::GetByRate(0.0f);
    one += TovanExtensions::GetByRate(1.0f);
    quarter += TovanExtensions::GetByRate(0.25f);
  }
  EXPECT_EQ(zero, 0);
  EXPECT_EQ(one, 20000);
  EXPECT_NEAR(quarter, 5000, 300);
}

TEST(RandomExtensions, RandomRoundingHitsItsEnds) {
  int threes = 0;
  for (int i = 0; i < 4000; ++i) {
    EXPECT_EQ(RotateExtensions::RandomToInt(2.0f), 2);
    EXPECT_EQ(RotateExtensions::RandomToInt(-1.0f), -1);
    // The fraction is the chance of rounding up: 2.5 should become 3 in about half of the 4000
    // draws. Whole numbers have no fraction and must stay as they are, negative ones too.
    threes += RotateExtensions::RandomToInt(2.5f) == 3;
  }
  EXPECT_NEAR(threes, 2000, 150);
}

TEST(RandomExtensions, RangesStayInBounds) {
  bool negativeX = false, positiveX = false;
  for (int i = 0; i < 500; ++i) {
    // The vector is a range whose upper end is excluded, so only 3, 4 and 5 may appear.
    const int pick = TovanExtensions::GetRandom(engine::Vector2Int(3, 6));
    EXPECT_GE(pick, 3);
    EXPECT_LT(pick, 6);
    // The two arguments bound the size of a component, not its signed value; the sign is random,
    // and the flags collect both signs.
    const engine::Vector2 sized = RotateExtensions::GetRandomRangeVector2(2.0f, 3.0f);
    EXPECT_GE(std::abs(sized.x), 2.0f);
    EXPECT_LE(std::abs(sized.y), 3.0f);
    negativeX |= sized.x < 0;
    positiveX |= sized.x > 0;
    // Equal bounds must return exactly that value, so x and y are compared without tolerance.
    const engine::Vector3 v = TovanExtensions::Random(engine::Vector3(0, 1, 2), engine::Vector3(0, 1, 3));
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_EQ(v.y, 1.0f);
    EXPECT_GE(v.z, 2.0f);
    EXPECT_LE(v.z, 3.0f);
  }
  EXPECT_TRUE(negativeX && positiveX);
  // An empty range returns its lower bound.
  EXPECT_EQ(TovanExtensions::GetRandom(5, 5), 5);
}

}  // namespace
}  // namespace tovan
