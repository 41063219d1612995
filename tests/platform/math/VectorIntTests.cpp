// Vector2Int and Vector3Int: exact equality, value hashing, wrapping arithmetic and conversions from float vectors.
#include <climits>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3Int.h"
#include "tests/platform/math/MathTestSupport.h"

namespace engine {
namespace {

static_assert(Vector2Int(1, 2) + Vector2Int::one() == Vector2Int(2, 3));
static_assert(Vector3Int(1, 2, 3) * 2 == Vector3Int(2, 4, 6));

// Captures error lines while the body runs, keeping them off the console.
std::vector<std::string> VectorErrorsDuring(const std::function<void()>& body) {
  std::vector<std::string> errors;
  auto id = Debug::AddListener([&](const LogEntry& e) {
    // Messages of other types are ignored, so a test can count errors without warnings or plain
    // lines upsetting the number.
    if (e.type == LogType::Error) errors.push_back(e.message);
  });
  Debug::SetConsoleEnabled(false);
  body();
  Debug::SetConsoleEnabled(true);
  // The listener holds a reference to the local list, so it has to be removed before this function
  // returns; a later log entry would otherwise write into a dead object.
  Debug::RemoveListener(id);
  return errors;
}

TEST(VectorInt, EqualityIsExact) {
  EXPECT_EQ(Vector2Int(3, -4), Vector2Int(3, -4));
  EXPECT_NE(Vector2Int(3, -4), Vector2Int(3, -5));
  EXPECT_EQ(Vector3Int(1, 2, 3), Vector3Int(1, 2, 3));
  EXPECT_NE(Vector3Int(1, 2, 3), Vector3Int(1, 2, 4));
}

TEST(VectorInt, HashesByValueSoCellsWorkAsKeys) {
  std::unordered_map<Vector2Int, int> cells;
  cells[Vector2Int(2, 3)] = 7;
  EXPECT_EQ(cells.at(Vector2Int(2, 3)), 7);
  EXPECT_EQ(cells.count(Vector2Int(3, 2)), 0u);
  EXPECT_EQ(std::hash<Vector3Int>{}(Vector3Int(1, 2, 3)), std::hash<Vector3Int>{}(Vector3Int(1, 2, 3)));

  // A board's worth of neighbouring cells hash apart (swapped coordinates included).
  std::unordered_set<std::size_t> hashes2;
  // Equal hashes collapse into one entry of a set, so its final size counts the distinct ones.
  std::unordered_set<std::size_t> hashes3;
  for (int x = -16; x < 16; ++x) {
    for (int y = -16; y < 16; ++y) {
      hashes2.insert(std::hash<Vector2Int>{}(Vector2Int(x, y)));
      // The third coordinate follows from the other two, so the cells still number 32 by 32, with
      // negative values in all three places.
      hashes3.insert(std::hash<Vector3Int>{}(Vector3Int(x, y, x - y)));
    }
  }
  // The full 1024 is demanded, so a single collision fails the test. A hash that merely added x
  // and y would give (2, 3) and (3, 2) the same value.
  EXPECT_EQ(hashes2.size(), 32u * 32u);
  EXPECT_EQ(hashes3.size(), 32u * 32u);
}

TEST(VectorInt, ArithmeticWrapsInsteadOfOverflowing) {
  // Overflow of a plain int is undefined behaviour in C++, so the operators must produce the
  // wrapped value in a defined way: one past INT_MAX is INT_MIN.
  EXPECT_EQ(Vector2Int(INT_MAX, 0) + Vector2Int(1, 0), Vector2Int(INT_MIN, 0));
  // The positive counterpart of INT_MIN does not fit in an int, so negating it wraps back to
  // INT_MIN.
  EXPECT_EQ(-Vector2Int(INT_MIN, 1), Vector2Int(INT_MIN, -1));
  EXPECT_EQ(Vector3Int(INT_MIN, 0, 0) - Vector3Int(1, 0, 0), Vector3Int(INT_MAX, 0, 0));
  EXPECT_EQ(Vector2Int(1 << 16, 0).sqrMagnitude(), 0);            // 2^32 wraps to 0
  EXPECT_FLOAT_EQ(Vector2Int(1 << 16, 0).magnitude(), 65536.0f);  // computed in float
  // This quotient does not fit either, and the plain division stops the program on some
  // processors, so dividing by -1 needs its own handling.
  EXPECT_EQ(Vector2Int(INT_MIN, 6) / -1, Vector2Int(INT_MIN, -6));
}

TEST(VectorInt, ArithmeticAndHelpers) {
  EXPECT_EQ(Vector2Int(2, 3) * Vector2Int(4, -1), Vector2Int(8, -3));
  EXPECT_EQ(3 * Vector2Int(2, 3), Vector2Int(6, 9));
  EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));  // truncates toward zero
  EXPECT_EQ(Vector3Int(9, 6, -3) / 3, Vector3Int(3, 2, -1));
  EXPECT_EQ(Vector2Int(3, 4).sqrMagnitude(), 25);
  EXPECT_FLOAT_EQ(Vector3Int(2, 3, 6).magnitude(), 7.0f);
  EXPECT_FLOAT_EQ(Vector2Int::Distance(Vector2Int(1, 1), Vector2Int(4, 5)), 5.0f);
  EXPECT_EQ(Vector3Int::Min(Vector3Int(1, 5, 0), Vector3Int(2, 3, 0)), Vector3Int(1, 3, 0));
  EXPECT_EQ(Vector2Int::Max(Vector2Int(1, 5), Vector2Int(2, 3)), Vector2Int(2, 5));
  Vector2Int clamped(10, -10);
  // Clamp works in place and per component: x falls from 10 to 5, y rises from -10 to 0.
  clamped.Clamp(Vector2Int(0, 0), Vector2Int(5, 5));
  EXPECT_EQ(clamped, Vector2Int(5, 0));
  EXPECT_EQ(Vector3Int::forward(), Vector3Int(0, 0, 1));
  Vector3Int v(1, 2, 3);
  v[2] = 9;
  EXPECT_EQ(v[2], 9);
  EXPECT_THROW(v[3], std::out_of_range);
  EXPECT_THROW(Vector2Int()[2], std::out_of_range);
}

TEST(VectorInt, DivisionByZeroLogsAndGivesZero) {
  Vector2Int two;
  Vector3Int three;
  // Both divisions run inside one capture, so the list shows that each vector type reports its own
  // error.
  auto errors = VectorErrorsDuring([&] {
    two = Vector2Int(4, 5) / 0;
    three = Vector3Int(4, 5, 6) / 0;
  });
  EXPECT_EQ(two, Vector2Int::zero());
  EXPECT_EQ(three, Vector3Int::zero());
  // ASSERT rather than EXPECT, because the next line reads the first entry and must not run on an
  // empty list.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("divided by 0"), std::string::npos);
}

TEST(VectorInt, FromFloatVectorsFloorRoundHalfToEvenAndCeil) {
  Vector2 v(2.5f, -1.5f);
  // Negative values separate flooring from truncation: -1.5 floors to -2, where cutting the
  // fraction would give -1.
  EXPECT_EQ(Vector2Int::FloorToInt(v), Vector2Int(2, -2));
  // Both components are exact halves and go to the even neighbour: 2.5 to 2 and -1.5 to -2.
  EXPECT_EQ(Vector2Int::RoundToInt(v), Vector2Int(2, -2));
  EXPECT_EQ(Vector2Int::CeilToInt(v), Vector2Int(3, -1));
  Vector3 w(0.5f, 3.5f, 1e20f);
  // 0.5 goes to 0 and 3.5 to 4, again the even neighbours. 1e20 is far beyond int, and a plain
  // cast of it would be undefined, so the result is held at INT_MAX.
  EXPECT_EQ(Vector3Int::RoundToInt(w), Vector3Int(0, 4, INT_MAX));
  // Negative infinity is held at INT_MIN in the same way.
  EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.1f, 0.9f, Mathf::NegativeInfinity)), Vector3Int(-1, 0, INT_MIN));
  EXPECT_EQ(Vector3Int::CeilToInt(Vector3(-0.1f, 0.1f, 2.0f)), Vector3Int(0, 1, 2));
}

TEST(VectorInt, ConvertsToFloatVectorsAndBetweenSizes) {
  Vector2 asFloat = Vector2Int(3, -4);
  EXPECT_EQ(asFloat, Vector2(3, -4));
  Vector3 asFloat3 = Vector3Int(1, 2, 3);
  EXPECT_EQ(asFloat3, Vector3(1, 2, 3));
  // Widening is implicit and fills z with 0, while the narrowing below, which loses z, is written
  // as a cast.
  Vector3Int widened = Vector2Int(5, 6);
  EXPECT_EQ(widened, Vector3Int(5, 6, 0));
  EXPECT_EQ(static_cast<Vector2Int>(Vector3Int(7, 8, 9)), Vector2Int(7, 8));
}

}  // namespace
}  // namespace engine
