// Random: range rules, seeding, saved states and known answers of the global generator and the generator object.
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/engine/Statics.h"

namespace engine {
namespace {

// Checks the global generator behind Random and the separate RandomGenerator objects: exact
// outputs, range limits, distribution and the saving of states. The global state carries over from
// test to test, so each test that draws from it first seeds it or sets a state. Ranges draws a
// batch from that shared state and leaves it advanced, which the sequence tests use to compare two
// runs from the same starting point.
std::vector<int> Ranges(int count, int a, int b) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(Random::Range(a, b));
  return values;
}

TEST(Random, SameSeedSameSequence) {
  // The tutorial: seed the global generator, draw, and seed again to get the same draws.
  Random::InitState(7);
  const std::vector<int> first = Ranges(20, 0, 1000);
  const float firstValue = Random::value();
  Random::InitState(7);
  EXPECT_EQ(Ranges(20, 0, 1000), first);
  EXPECT_EQ(Random::value(), firstValue);
  Random::InitState(8);
  EXPECT_NE(Ranges(20, 0, 1000), first);
}

TEST(Random, KnownAnswers) {
  // Pinned outputs: a change here is a change of algorithm and breaks saved seeds and replays.
  const RandomState seeded = RandomAlgorithm::Seeded(42);
  EXPECT_EQ(seeded, (RandomState{{0x2feb6e95u, 0xbdd73226u, 0xb266f103u, 0x28efe333u}}));
  RandomState state = seeded;
  std::vector<std::uint32_t> raw;
  for (int i = 0; i < 4; ++i) raw.push_back(RandomAlgorithm::Next(state));
  EXPECT_EQ(raw, (std::vector<std::uint32_t>{0x69e85a2au, 0xf843fad0u, 0x0105185fu, 0x8a1f1ea6u}));

  Random::InitState(42);
  // Each integer is the raw output scaled to the width of the range: 0x69e85a2a is about 0.4137 of
  // 2^32, which gives 41, and 0x0105185f is about 0.004, which gives 0.
  EXPECT_EQ(Ranges(10, 0, 100), (std::vector<int>{41, 96, 0, 53, 65, 59, 68, 52, 83, 68}));
  Random::InitState(42);
  // The same draws as above, shifted by the lower end: 41 becomes -50 + 41 = -9.
  EXPECT_EQ(Ranges(3, -50, 50), (std::vector<int>{-9, 46, -50}));
  Random::InitState(42);
  EXPECT_FLOAT_EQ(Random::value(), 0.4137016832828522f);
  EXPECT_FLOAT_EQ(Random::value(), 0.9697872996330261f);

  RandomGenerator generator(42);
  EXPECT_EQ(generator.Next(), 888417556);
  EXPECT_EQ(generator.Next(), 2082602343);
  EXPECT_EQ(generator.Next(), 8555567);
  RandomGenerator doubles(42);
  EXPECT_DOUBLE_EQ(doubles.NextDouble(), 0.4137016681565887);
  // About 0.00398 is the fraction given by 0x0105185f, the third raw output, so one double uses up
  // two outputs.
  EXPECT_DOUBLE_EQ(doubles.NextDouble(), 0.003983993377814743);
}

TEST(Random, IntegerRangeExcludesTheUpperEnd) {
  Random::InitState(1);
  bool sawLow = false;
  bool sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    const int value = Random::Range(3, 7);
    ASSERT_GE(value, 3);
    ASSERT_LT(value, 7);
    sawLow |= value == 3;
    sawHigh |= value == 6;
  }
  EXPECT_TRUE(sawLow);
  EXPECT_TRUE(sawHigh);
}

TEST(Random, IntegerRangeGivesTheLowerEndWhenEmpty) {
  struct Case {
    int a;
    int b;
  };
  // Equal ends, reversed ends, and the widest reversed pair, whose difference does not fit an int.
  const Case cases[] = {{5, 5}, {5, 4}, {0, -10}, {INT_MAX, INT_MIN}};
  Random::InitState(3);
  const RandomState before = Random::State();
  for (const Case& c : cases) EXPECT_EQ(Random::Range(c.a, c.b), c.a) << c.a << ", " << c.b;
  // An empty range draws nothing.
  EXPECT_EQ(Random::State(), before);
  // A range of width one is not empty, but 9 is the only value it can give.
  EXPECT_EQ(Random::Range(9, 10), 9);
}

TEST(Random, IntegerRangeCoversTheWholeIntRange) {
  Random::InitState(5);
  bool sawNegative = false;
  bool sawPositive = false;
  for (int i = 0; i < 100; ++i) {
    // The width is 2^32 - 1, which a signed int cannot hold, so a width computed in int would
    // overflow here.
    const int value = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(value, INT_MAX);
    sawNegative |= value < 0;
    sawPositive |= value > 0;
  }
  EXPECT_TRUE(sawNegative);
  EXPECT_TRUE(sawPositive);
}

TEST(Random, IntegerRangeIsUniform) {
  Random::InitState(11);
  int counts[10] = {};
  const int draws = 100000;
  for (int i = 0; i < draws; ++i) ++counts[Random::Range(0, 10)];
  for (int count : counts) {
    // Each bucket expects 10000 draws and must stay strictly between 9500 and 10500. The standard
    // deviation is about 95, so the margin is more than five of them.
    EXPECT_GT(count, draws / 10 * 95 / 100);
    EXPECT_LT(count, draws / 10 * 105 / 100);
  }
}

TEST(Random, FloatRangeIncludesBothEndsInEitherOrder) {
  struct Case {
    float a;
    float b;
  };
  // Unlike the integer form, a reversed pair such as {10, 3} is a real range, hence the min and
  // max below. Only the bounds are checked here; ValueAndFloatRangeReachBothEnds hits the ends
  // themselves.
  const Case cases[] = {{0.0f, 1.0f}, {-2.5f, 2.5f}, {10.0f, 3.0f}, {0.1f, 0.3f}, {4.0f, 4.0f}};
  Random::InitState(9);
  for (const Case& c : cases) {
    const float low = std::min(c.a, c.b);
    const float high = std::max(c.a, c.b);
    for (int i = 0; i < 1000; ++i) {
      const float value = Random::Range(c.a, c.b);
      ASSERT_GE(value, low) << c.a << ", " << c.b;
      ASSERT_LE(value, high) << c.a << ", " << c.b;
    }
  }
  EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

// A state whose next output is `output`: xoshiro128**'s output depends only on the second word.
RandomState StateGiving(std::uint32_t output) {
  auto inverse = [](std::uint32_t odd) {
    std::uint32_t x = odd;  // Newton's iteration doubles the correct low bits each step
    // The start value is right in its low 3 bits, since the square of an odd number is 1 modulo 8.
    // The steps extend that to 6, 12, 24 and 48 bits, so all 32 are right by the fourth.
    for (int i = 0; i < 5; ++i) x *= 2u - odd * x;
    return x;
  };
  // Undoes rotl(word * 5, 7) * 9 from the outside in, modulo 2^32: multiply by the inverse of 9,
  // rotate right by 7, multiply by the inverse of 5.
  const std::uint32_t rotated = output * inverse(9);
  const std::uint32_t word = ((rotated >> 7) | (rotated << 25)) * inverse(5);
  // The fixed words are nonzero because output 0 makes `word` 0, and an all-zero state is the one
  // xoshiro can never leave.
  return {{1u, word, 2u, 3u}};
}

TEST(Random, ValueAndFloatRangeReachBothEnds) {
  // The smallest and largest outputs are too rare to wait for from a seed, so the state is built
  // to give them. It is set again before each draw because a draw advances it.
  Random::SetState(StateGiving(0xFFFFFFFFu));
  EXPECT_EQ(Random::value(), 1.0f);
  Random::SetState(StateGiving(0u));
  EXPECT_EQ(Random::value(), 0.0f);
  Random::SetState(StateGiving(0xFFFFFFFFu));
  EXPECT_EQ(Random::Range(0.1f, 0.3f), 0.3f);
  Random::SetState(StateGiving(0xFFFFFFFFu));
  // The largest output lands on the second argument, not on the larger one, so a reversed range
  // runs from 5 down to -5.
  EXPECT_EQ(Random::Range(5.0f, -5.0f), -5.0f);
  Random::SetState(StateGiving(0u));
  EXPECT_EQ(Random::Range(5.0f, -5.0f), 5.0f);
}

TEST(Random, StateSavesAndRestoresTheSequence) {
  Random::InitState(21);
  // Moves on from the seeded state, so the snapshot is taken in mid-sequence.
  Ranges(5, 0, 10);
  const RandomState saved = Random::State();
  const std::vector<int> next = Ranges(10, 0, 1000);
  Random::SetState(saved);
  EXPECT_EQ(Ranges(10, 0, 1000), next);
}

TEST(Random, CircleAndSpherePoints) {
  Random::InitState(13);
  for (int i = 0; i < 500; ++i) {
    const Vector2 p = Random::insideUnitCircle();
    ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
    const Vector3 q = Random::onUnitSphere();
    // The length is rounded by float arithmetic and needs a tolerance, while the points in the
    // circle must keep to their bound exactly.
    ASSERT_NEAR(std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z), 1.0f, 1e-5f);
  }
}

TEST(Random, BallPointsFillTheBall) {
  Random::InitState(13);
  int inner = 0;
  for (int i = 0; i < 2000; ++i) {
    const Vector3 p = Random::insideUnitSphere();
    ASSERT_LE(p.sqrMagnitude(), 1.0f);
    // A squared length of 0.25 is a radius of 0.5, and 0.5 cubed is 0.125, so about 250 of the
    // 2000 points should count.
    inner += p.sqrMagnitude() <= 0.25f ? 1 : 0;
  }
  // Uniform in volume: an eighth of the points lie within half the radius.
  EXPECT_NEAR(inner / 2000.0, 0.125, 0.03);
}

TEST(Random, StaticsResetReseedsWithTheDefaultSeed) {
  Random::InitState(Random::DefaultSeed);
  const std::vector<int> fresh = Ranges(10, 0, 1000);
  // Leaves the default sequence behind, so a reset that did nothing would be noticed.
  Random::InitState(99);
  Ranges(3, 0, 10);
  Statics::ResetAll();
  EXPECT_EQ(Ranges(10, 0, 1000), fresh);
}

TEST(RandomGenerator, SameSeedSameSequence) {
  RandomGenerator a(1234);
  RandomGenerator b(1234);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(a.Next(0, 1'000'000), b.Next(0, 1'000'000));
  EXPECT_EQ(a.NextDouble(), b.NextDouble());
  EXPECT_EQ(a.NextFloat(), b.NextFloat());
  // Equal states after mixed calls show that both objects used up the same number of outputs.
  EXPECT_EQ(a.State(), b.State());
}

TEST(RandomGenerator, RangeRules) {
  RandomGenerator generator(77);
  for (int i = 0; i < 1000; ++i) {
    const int any = generator.Next();
    ASSERT_GE(any, 0);
    ASSERT_LT(any, INT_MAX);
    const int below = generator.Next(6);
    ASSERT_GE(below, 0);
    ASSERT_LT(below, 6);
    const int between = generator.Next(-3, 3);
    ASSERT_GE(between, -3);
    ASSERT_LT(between, 3);
    const double d = generator.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    const float f = generator.NextFloat();
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
  }
  // Empty ranges give the lower end, as in Random::Range: 0 for a bound of zero or less, and 8 for
  // both (8, 8) and (8, 2).
  EXPECT_EQ(generator.Next(0), 0);
  EXPECT_EQ(generator.Next(-4), 0);
  EXPECT_EQ(generator.Next(8, 8), 8);
  EXPECT_EQ(generator.Next(8, 2), 8);
  EXPECT_EQ(generator.Next(1, 2), 1);
}

TEST(RandomGenerator, DefaultSeedComesFromTheGlobalGenerator) {
  Random::InitState(5);
  RandomGenerator first;
  Random::InitState(5);
  RandomGenerator second;
  EXPECT_EQ(first.State(), second.State());
  // Creating one advanced the global generator by one output.
  Random::InitState(5);
  RandomGenerator third;
  const int afterCreate = Random::Range(0, 1'000'000);
  Random::InitState(5);
  // Stands in for the one output the constructor took. The range must not be empty, since an empty
  // one would draw nothing and leave the sequences out of step.
  Random::Range(0, 2);
  EXPECT_EQ(Random::Range(0, 1'000'000), afterCreate);
}

}  // namespace
}  // namespace engine
