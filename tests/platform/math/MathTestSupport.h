// MathTestSupport: gtest printers for the math types and tolerance checks that show both values on failure.
#pragma once

#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector3Int.h"
#include "platform/math/Vector4.h"

namespace engine {

// Prints math values as readable text and turns tolerance checks into gtest results that carry
// both values. gtest finds the PrintTo overloads by argument-dependent lookup, so they have to
// stay in the namespace of the math types. Near and SameRotation build their failure text through
// PrintToString, which calls back into those overloads.
inline void PrintTo(Vector2 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(Vector3 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(Vector4 v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(Vector2Int v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(Vector3Int v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(Quaternion q, std::ostream* os) {
  *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(Color c, std::ostream* os) {
  *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
// An 8-bit channel streamed directly would print as a character, hence the int casts.
inline void PrintTo(Color32 c, std::ostream* os) {
  *os << "RGBA32(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

namespace test {

/// Every component within `tolerance` (absolute).
template <class V>
::testing::AssertionResult Near(V actual, V expected, float tolerance = 1e-4f) {
  // This needs an implicit conversion from V to Vector4. Shorter vectors work because both sides
  // get the same filler in the extra components.
  Vector4 a = actual;
  Vector4 e = expected;
  for (int i = 0; i < 4; ++i) {
    // Written as a negated <= so that a NaN difference counts as a failure.
    if (!(std::fabs(a[i] - e[i]) <= tolerance)) {
      return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within " << tolerance
                                           << " of " << ::testing::PrintToString(expected);
    }
  }
  return ::testing::AssertionSuccess();
}

/// The same rotation (q or -q) within `degrees`.
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float degrees = 0.01f) {
  float cosHalf = std::fabs(Quaternion::Dot(actual.normalized(), expected.normalized()));
  // The dot is the cosine of half the angle: a 90 degree turn gives 0.7071, acos 45, doubled 90.
  // Rounding can push it just above 1, where acos returns NaN, so it is capped first.
  float angle = 2.0f * std::acos(std::fmin(cosHalf, 1.0f)) * Mathf::Rad2Deg;
  if (angle <= degrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " differs from "
                                       << ::testing::PrintToString(expected) << " by " << angle << " degrees";
}

}  // namespace test
}  // namespace engine
