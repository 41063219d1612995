// Vector4: conversions to and from the smaller vectors, projection and the shared helpers.
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/math/Vector4.h"
#include "tests/platform/math/MathTestSupport.h"

namespace engine {
namespace {

TEST(Vector4, ConversionsFillWithZeroAndDropTheRest) {
  // Each of these initialisations relies on an implicit conversion; marking one explicit would
  // break the build here.
  Vector4 fromThree = Vector3(1, 2, 3);
  EXPECT_EQ(fromThree, Vector4(1, 2, 3, 0));
  Vector4 fromTwo = Vector2(1, 2);
  EXPECT_EQ(fromTwo, Vector4(1, 2, 0, 0));
  Vector3 three = Vector4(1, 2, 3, 4);
  EXPECT_EQ(three, Vector3(1, 2, 3));
  Vector2 two = Vector4(1, 2, 3, 4);
  EXPECT_EQ(two, Vector2(1, 2));
}

TEST(Vector4, HelpersAndIndexing) {
  Vector4 v(1, 2, 2, 4);
  EXPECT_FLOAT_EQ(v.magnitude(), 5.0f);
  // The squares 1 + 4 + 4 + 16 make 25, so each component is divided by 5.
  EXPECT_TRUE(test::Near(v.normalized(), Vector4(0.2f, 0.4f, 0.4f, 0.8f), 1e-6f));
  // The w component counts like the others: the dot product 8 over the squared length 4 doubles
  // (0, 0, 0, 2).
  EXPECT_EQ(Vector4::Project(v, Vector4(0, 0, 0, 2)), Vector4(0, 0, 0, 4));
  EXPECT_EQ(Vector4::Lerp(Vector4::zero(), v, 0.5f), Vector4(0.5f, 1, 1, 2));
  EXPECT_EQ(Vector4::MoveTowards(Vector4::zero(), Vector4(0, 0, 0, 8), 2.0f), Vector4(0, 0, 0, 2));
  EXPECT_EQ(Vector4::Min(v, Vector4::one()), Vector4(1, 1, 1, 1));
  EXPECT_EQ(v[3], 4.0f);
  EXPECT_THROW(v[4], std::out_of_range);
  // A gap of about 1e-4 in w alone must make two vectors unequal.
  EXPECT_FALSE(v == Vector4(1, 2, 2, 4.0001f));
}

}  // namespace
}  // namespace engine
