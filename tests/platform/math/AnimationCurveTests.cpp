// AnimationCurve: Hermite segments against hand-computed values, steps, wrap modes and key bookkeeping.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/math/AnimationCurve.h"

namespace engine {
namespace {

// Samples curves at chosen times against values worked out by hand, and reads the key times back
// after edits to see that they stay sorted and unique. An edit that clashes with another key's
// time, or has a non-finite time, returns -1 and leaves the keys as they were, whereas an index
// outside the keys throws. Error logging is checked by counting log entries while a block of edits
// runs.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct Sample {
  float time, value;
};

void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples) {
  for (const Sample& s : samples) EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f) << "at time " << s.time;
}

std::vector<float> Times(const AnimationCurve& curve) {
  std::vector<float> times;
  for (const Keyframe& key : curve.keys()) times.push_back(key.time);
  return times;
}

// Counts error lines while the body runs, keeping them off the console.
int ErrorsDuring(const std::function<void()>& body) {
  int errors = 0;
  // The listener still receives entries while the console is off. It holds a reference to the
  // local counter, so it is removed before the function returns.
  auto id = Debug::AddListener([&](const LogEntry& e) { errors += e.type == LogType::Error ? 1 : 0; });
  Debug::SetConsoleEnabled(false);
  body();
  Debug::SetConsoleEnabled(true);
  Debug::RemoveListener(id);
  return errors;
}

TEST(AnimationCurve, NoKeysGiveZeroAndOneKeyGivesItsValueEverywhere) {
  AnimationCurve empty;
  ExpectSamples(empty, {{-1, 0}, {0, 0}, {5, 0}});
  AnimationCurve single{Keyframe(2, 7, 3, 3)};
  // With one key the looped range has zero length, so the curve has to return the value without
  // wrapping the time. The tangents of 3 have no effect either.
  single.SetPostWrapMode(WrapMode::Loop);
  ExpectSamples(single, {{-100, 7}, {2, 7}, {2.5f, 7}, {100, 7}});
}

TEST(AnimationCurve, LinearIsLinear) {
  ExpectSamples(AnimationCurve::Linear(0, 0, 1, 1),
                {{0, 0}, {0.1f, 0.1f}, {0.25f, 0.25f}, {0.5f, 0.5f}, {0.9f, 0.9f}, {1, 1}});
  // The slope is (20 - 10) / (4 - 2) = 5, so time 2.5 gives 10 + 0.5 * 5 = 12.5.
  ExpectSamples(AnimationCurve::Linear(2, 10, 4, 20), {{2.5f, 12.5f}, {3, 15}, {3.5f, 17.5f}});
  ExpectSamples(AnimationCurve::Linear(0, 5, 1, -5), {{0.25f, 2.5f}, {0.75f, -2.5f}});
}

TEST(AnimationCurve, EaseInOutFollowsTheFlatTangentHermite) {
  // With zero tangents the segment is 3s^2 - 2s^3 of the range.
  ExpectSamples(AnimationCurve::EaseInOut(0, 0, 1, 1), {{0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}});
  // Time 0.5 of a two-second segment is s = 0.25, where the curve is at 0.15625 of its range: 2 +
  // 2 * 0.15625 = 2.3125.
  ExpectSamples(AnimationCurve::EaseInOut(0, 2, 2, 4), {{0.5f, 2.3125f}, {1, 3}});
}

TEST(AnimationCurve, TangentsAreSlopesScaledByTheKeyInterval) {
  struct Case {
    // The braces read time, value, in tangent, out tangent. A segment uses the out tangent of its
    // left key and the in tangent of its right key.
    Keyframe k0, k1;
    float time, expected;
  };
  // At s = 0.5 the Hermite weights are 1/2 for each value, +1/8 for the out tangent and -1/8 for the in tangent,
  // each tangent times the interval.
  const Case cases[] = {
      {{0, 0, 0, 2}, {1, 1, 0, 0}, 0.5f, 0.75f},    // 0.5 + 0.125 * 2 * 1
      {{0, 0, 0, 2}, {2, 1, 0, 0}, 1.0f, 1.0f},     // 0.5 + 0.125 * 2 * 2
      {{0, 0, 0, 0}, {1, 0, -4, 0}, 0.5f, 0.5f},    // -0.125 * -4 * 1
      {{10, 1, 0, 1}, {12, 3, 1, 0}, 11.0f, 2.0f},  // slopes matching the chord: a straight line
  };
  for (const Case& c : cases) {
    AnimationCurve curve{c.k0, c.k1};
    EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f);
  }
}

TEST(AnimationCurve, InfiniteTangentsHoldTheLeftValue) {
  AnimationCurve outStep{Keyframe(0, 1, 0, kInfinity), Keyframe(1, 5), Keyframe(2, 9)};
  // The step lasts until just before time 1, where the next key takes over with 5. The second
  // segment has finite tangents and interpolates again, reaching 7 halfway between 5 and 9.
  ExpectSamples(outStep, {{0, 1}, {0.5f, 1}, {0.999f, 1}, {1, 5}, {1.5f, 7}, {2, 9}});
  // An infinite in tangent on the right key steps the segment as well, and its negative sign makes
  // no difference.
  AnimationCurve inStep{Keyframe(0, 1), Keyframe(1, 5, -kInfinity, 0)};
  ExpectSamples(inStep, {{0.5f, 1}, {1, 5}});
}

TEST(AnimationCurve, ConstantHoldsItsValue) {
  ExpectSamples(AnimationCurve::Constant(0, 5, 3), {{-1, 3}, {0, 3}, {2.5f, 3}, {5, 3}, {10, 3}});
}

TEST(AnimationCurve, WrapModesContinueBeyondTheKeys) {
  AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 4);      // value = 2 * (time - 1)
  ExpectSamples(curve, {{0, 0}, {-10, 0}, {3.5f, 4}, {100, 4}});  // Clamp by default

  curve.SetPostWrapMode(WrapMode::Loop);
  curve.SetPreWrapMode(WrapMode::Loop);
  // The keys span 1 to 3, a period of 2. Time 4 wraps to 2 and gives 2; before the first key, 0.5
  // wraps up to 2.5 and gives 3.
  ExpectSamples(curve, {{4, 2}, {5.5f, 1}, {0.5f, 3}, {-3, 0}});

  curve.SetPostWrapMode(WrapMode::PingPong);
  curve.SetPreWrapMode(WrapMode::PingPong);
  // Here the time reflects at the ends instead: 3.5 turns back to 2.5 and gives 3, while 0.5
  // mirrors to 1.5 and gives 1. Time 7 is three spans from the start, so it lands on the last key.
  ExpectSamples(curve, {{4, 2}, {3.5f, 3}, {5.5f, 1}, {7, 4}, {0.5f, 1}, {-1, 4}});
  EXPECT_EQ(curve.preWrapMode(), WrapMode::PingPong);
}

TEST(AnimationCurve, KeysStaySortedWithOnePerTime) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey(2, 20), 0);
  // The result is the index after sorting, so a key at time 0 goes in front of the one at time 2
  // and takes index 0.
  EXPECT_EQ(curve.AddKey(0, 0), 0);
  EXPECT_EQ(curve.AddKey(1, 10), 1);
  EXPECT_EQ(curve.AddKey(Keyframe(1, 99)), -1);  // a key already sits at time 1
  EXPECT_EQ(Times(curve), (std::vector<float>{0, 1, 2}));
  // The refused key must not overwrite the value already stored at that time.
  EXPECT_EQ(curve[1].value, 10.0f);
  EXPECT_EQ(curve.length(), 3);

  AnimationCurve fromList{Keyframe(3, 1), Keyframe(1, 2), Keyframe(3, 5), Keyframe(2, 3)};
  EXPECT_EQ(Times(fromList), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(fromList[2].value, 1.0f);  // the first key given at time 3 wins
}

TEST(AnimationCurve, MoveKeyReordersAndRefusesAnOccupiedTime) {
  AnimationCurve curve{Keyframe(0, 0), Keyframe(1, 10), Keyframe(2, 20)};
  // Moving to time 5 puts the key last, so the other two slide down and its new index is 2.
  // Indices held from before a move may be stale.
  EXPECT_EQ(curve.MoveKey(0, Keyframe(5, 50)), 2);
  EXPECT_EQ(Times(curve), (std::vector<float>{1, 2, 5}));
  EXPECT_EQ(curve.MoveKey(0, Keyframe(1, 11)), 0);  // its own time is fine
  EXPECT_EQ(curve[0].value, 11.0f);
  // Time 2 belongs to another key, so the move is refused and the times stay as they were.
  EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 0)), -1);
  EXPECT_EQ(Times(curve), (std::vector<float>{1, 2, 5}));
  EXPECT_THROW(curve.MoveKey(3, Keyframe(9, 9)), std::out_of_range);
}

TEST(AnimationCurve, RemoveKeyAndIndexingCheckTheIndex) {
  AnimationCurve curve{Keyframe(0, 0), Keyframe(1, 10), Keyframe(2, 20)};
  curve.RemoveKey(1);
  EXPECT_EQ(Times(curve), (std::vector<float>{0, 2}));
  // Two keys remain after the removal, which makes index 2 one past the end.
  EXPECT_THROW(curve.RemoveKey(2), std::out_of_range);
  EXPECT_THROW(curve.RemoveKey(-1), std::out_of_range);
  EXPECT_THROW(curve[5], std::out_of_range);
  EXPECT_EQ(curve.length(), 2);
}

TEST(AnimationCurve, NonFiniteKeyTimesAreRefusedWithAnError) {
  AnimationCurve curve{Keyframe(0, 0), Keyframe(1, 1)};
  int errors = ErrorsDuring([&] {
    EXPECT_EQ(curve.AddKey(kNaN, 5), -1);
    EXPECT_EQ(curve.AddKey(kInfinity, 5), -1);
    EXPECT_EQ(curve.MoveKey(0, Keyframe(kNaN, 5)), -1);
    // SetKeys drops just the NaN key with one error and sorts the rest. A NaN compares false with
    // everything, so letting it in would break the ordering.
    curve.SetKeys({Keyframe(kNaN, 1), Keyframe(2, 2), Keyframe(0, 0)});
  });
  // One error for each of the two AddKey calls, one for MoveKey and one for SetKeys.
  EXPECT_EQ(errors, 4);
  EXPECT_EQ(Times(curve), (std::vector<float>{0, 2}));
  EXPECT_TRUE(std::isnan(curve.Evaluate(kNaN)));  // a NaN time gives NaN, not a read outside the keys
}

}  // namespace
}  // namespace engine
